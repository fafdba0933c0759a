#!/usr/bin/env python3
"""Round trips of native commands from page script inside the real program,
each beside its baseline measured in the same run on the same X server:

  screen_size     vs  an empty echo through a bare WebKitGTK script message
                      handler with reply (the channel's floor)
  capture_screen  vs  the grab plus PNG encoding alone, in process

Usage: bench.py ZARN_EXECUTABLE BENCH_BUILD_DIR  (with DISPLAY set to the
server to measure on; ./run starts a private Xvfb and calls this)."""

import json
import math
import os
import pathlib
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
TIMING_JS = (HERE / "timing.js").read_text()
SIZE_SAMPLES = 1000
CAPTURE_SAMPLES = 30
# The machine is shared: each figure and its baseline are taken in turns, a
# slice at a time, so a burst of outside load hits both alike.
ROUNDS = 5


def percentile(values, q):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(q * len(ordered)) - 1)]


def summary(results):
    times = [t for result in results for t in result["times"]]
    total = sum(result["total"] for result in results)
    calls = sum(result["calls"] for result in results)
    return {
        "p50": percentile(times, 0.50),
        "p99": percentile(times, 0.99),
        "mean": total / calls,
        "resolution": max(result.get("resolution", 0) for result in results),
    }


class Shell:
    """The real program, driven through its test control channel."""

    def __init__(self, executable):
        ours, theirs = socket.socketpair()
        self.home = tempfile.mkdtemp(prefix="zarn-bench-")
        env = dict(os.environ)
        env.update({
            "ZARN_TEST_CONTROL_FD": str(theirs.fileno()),
            "HOME": self.home,
            "XDG_DATA_HOME": self.home + "/data",
            "XDG_CACHE_HOME": self.home + "/cache",
            "XDG_CONFIG_HOME": self.home + "/config",
            "GDK_BACKEND": "x11",
            "NO_AT_BRIDGE": "1",
        })
        self.process = subprocess.Popen([executable], env=env, pass_fds=[theirs.fileno()],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        theirs.close()
        self.channel = ours
        self.buffer = b""
        self.next_id = 0

    def request(self, message, timeout=120):
        self.next_id += 1
        message["id"] = self.next_id
        self.channel.sendall((json.dumps(message) + "\n").encode())
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                reply = json.loads(line)
                if reply.get("id") == self.next_id:
                    if not reply.get("ok"):
                        raise RuntimeError(reply.get("error"))
                    return reply.get("value")
            ready, _, _ = select.select([self.channel], [], [], 0.1)
            if ready:
                chunk = self.channel.recv(1 << 20)
                if not chunk:
                    raise RuntimeError("the program closed its channel")
                self.buffer += chunk
        raise RuntimeError("no answer in time")

    def eval(self, window, body, timeout=120):
        return self.request({"op": "eval", "window": window, "script": body}, timeout)

    def wait_ready(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.eval("main", "return document.readyState === 'complete' && !!window.__ZARN_SHELL__;", 5):
                    return
            except RuntimeError:
                pass
            time.sleep(0.2)
        raise RuntimeError("the program's main window never got ready")

    def close(self):
        self.channel.close()  # the program quits when its channel closes
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)  # WebKit's helpers too
        except ProcessLookupError:
            pass
        shutil.rmtree(self.home, ignore_errors=True)


def invoke_timing(shell, command, samples, batch):
    body = (TIMING_JS + f"\nreturn await timed_calls(() => window.__ZARN_SHELL__.invoke('{command}'),"
            f" {samples}, {batch});")
    return shell.eval("main", body, timeout=600)


def check_capture(shell):
    """One capture as page script receives it: base64 of a PNG of the monitor."""
    body = ("const b64 = await window.__ZARN_SHELL__.invoke('capture_screen');"
            "const bytes = Uint8Array.from(atob(b64.slice(0, 32)), c => c.charCodeAt(0));"
            "const view = new DataView(bytes.buffer);"
            "return [b64.length, view.getUint32(16), view.getUint32(20)];")
    return shell.eval("main", body)


class EchoFloor:
    """The bare WebKitGTK echo program, kept up between slices like the shell."""

    def __init__(self, build):
        self.process = subprocess.Popen([str(build / "echo_floor")], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if json.loads(self.process.stdout.readline()) != "ready":
            raise RuntimeError("the echo program did not start")

    def timing(self, samples, batch):
        self.process.stdin.write(f"{samples} {batch}\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def capture_baseline(build, samples):
    out = subprocess.run([str(build / "capture_bench"), str(samples)], check=True,
                         capture_output=True, text=True, timeout=600).stdout
    result = json.loads(out)
    return {"times": result["times"], "total": sum(result["times"]), "calls": len(result["times"])}


def row(name, figures):
    return f"  {name:<46} p50 {figures['p50']:8.3f} ms   p99 {figures['p99']:8.3f} ms   mean {figures['mean']:8.3f} ms"


def ratio_line(name, ours, base):
    parts = []
    for key in ("p50", "p99", "mean"):
        parts.append(f"{key} x{ours[key] / base[key]:.2f}" if base[key] > 0 else f"{key} n/a (floor below the timer)")
    return f"  {name:<46} " + "   ".join(parts)


def main():
    executable, build = sys.argv[1], pathlib.Path(sys.argv[2])
    runs = {name: [] for name in ("size", "floor", "size10", "floor10", "capture", "grab")}
    size_slice, capture_slice = SIZE_SAMPLES // ROUNDS, CAPTURE_SAMPLES // ROUNDS

    shell = Shell(executable)
    floor = EchoFloor(build)
    try:
        shell.wait_ready()
        length, width, height = check_capture(shell)
        for _ in range(ROUNDS):
            runs["size"].append(invoke_timing(shell, "screen_size", size_slice, 1))
            runs["floor"].append(floor.timing(size_slice, 1))
            runs["size10"].append(invoke_timing(shell, "screen_size", size_slice, 10))
            runs["floor10"].append(floor.timing(size_slice, 10))
            runs["capture"].append(invoke_timing(shell, "capture_screen", capture_slice, 1))
            # The baseline grabs the same screen while the program's windows are up.
            runs["grab"].append(capture_baseline(build, capture_slice))
    finally:
        floor.close()
        shell.close()
    size_single, floor_single = summary(runs["size"]), summary(runs["floor"])
    size_batch, floor_batch = summary(runs["size10"]), summary(runs["floor10"])
    capture, grab = summary(runs["capture"]), summary(runs["grab"])

    print(f"command round trips from page script (timer resolution {size_single['resolution']:.3f} ms)")
    print(f"screen_size, {SIZE_SAMPLES} single calls (times are whole milliseconds: WebKit's timer):")
    print(row("zarn invoke('screen_size')", size_single))
    print(row("floor: bare WebKitGTK echo handler", floor_single))
    print(ratio_line("ratio", size_single, floor_single))
    print(f"screen_size, {SIZE_SAMPLES} samples of 10 calls each (time per call, 0.1 ms steps):")
    print(row("zarn invoke('screen_size')", size_batch))
    print(row("floor: bare WebKitGTK echo handler", floor_batch))
    print(ratio_line("ratio", size_batch, floor_batch))
    print(f"capture_screen at {width}x{height}, {CAPTURE_SAMPLES} calls, {length} base64 characters each:")
    print(row("zarn invoke('capture_screen'), end to end", capture))
    print(row("baseline: primary_monitor_png() in process", grab))
    print(ratio_line("ratio", capture, grab))


if __name__ == "__main__":
    main()
