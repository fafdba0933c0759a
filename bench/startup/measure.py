#!/usr/bin/env python3
"""Start-up time, size and memory of the zarn shell beside the floor program.

Start-up: from just before exec to the first script message of the splash
page (posted on its load event), against the same moment of a bare WebKitGTK
program of ours on a tiny page served through a custom scheme.
Memory: summed PSS of the program and all its descendants (the UI process and
WebKit's web and network processes), once all four windows have loaded.
"""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import tempfile
import time


def descendants(root):
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as f:
                stat = f.read()
        except OSError:
            continue
        ppid = int(stat[stat.rindex(')') + 2:].split()[1])
        children.setdefault(ppid, []).append(int(entry))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def pss_kib(pid):
    try:
        with open(f'/proc/{pid}/smaps_rollup') as f:
            for line in f:
                if line.startswith('Pss:'):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def run_once(program, wanted, timeout=30.0):
    """Returns (seconds to the first wanted label, PSS KiB of the tree once all
    wanted labels arrived, number of processes)."""
    home = tempfile.mkdtemp(prefix='zarn-bench-')
    read_fd, write_fd = os.pipe()
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f'{home}/data', XDG_CACHE_HOME=f'{home}/cache',
               XDG_CONFIG_HOME=f'{home}/config', ZARN_BENCH_FD=str(write_fd), NO_AT_BRIDGE='1')
    start = time.monotonic()
    proc = subprocess.Popen([program], env=env, pass_fds=[write_fd], start_new_session=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    first = None
    seen = set()
    buffer = b''
    try:
        while seen != wanted and time.monotonic() - start < timeout:
            ready, _, _ = select.select([read_fd], [], [], 0.5)
            if not ready:
                continue
            chunk = os.read(read_fd, 4096)
            if not chunk:
                break
            buffer += chunk
            while b'\n' in buffer:
                line, buffer = buffer.split(b'\n', 1)
                label = line.decode()
                if first is None and label == wanted_first(wanted):
                    first = time.monotonic() - start
                seen.add(label)
        if seen != wanted:
            raise RuntimeError(f'{program}: only {sorted(seen)} reported within {timeout} s')
        time.sleep(0.5)  # let the helpers settle after the last load
        tree = descendants(proc.pid)
        memory = sum(pss_kib(pid) for pid in tree)
        return first, memory, len(tree)
    finally:
        os.close(read_fd)
        try:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        shutil.rmtree(home, ignore_errors=True)


def wanted_first(wanted):
    return 'splash' if 'splash' in wanted else 'floor'


def stripped_size(path):
    with tempfile.NamedTemporaryFile() as tmp:
        if subprocess.run(['strip', '-o', tmp.name, path], capture_output=True).returncode != 0:
            return None
        return os.path.getsize(tmp.name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--zarn', required=True)
    parser.add_argument('--floor', required=True)
    parser.add_argument('--runs', type=int, default=7)
    args = parser.parse_args()

    shell_wanted = {'splash', 'main', 'overlay', 'draw'}
    run_once(args.zarn, shell_wanted)  # warm the page cache for both
    run_once(args.floor, {'floor'})
    shell_times, floor_times, shell_memory, floor_memory, shell_procs, floor_procs = [], [], [], [], [], []
    for _ in range(args.runs):
        t, m, n = run_once(args.zarn, shell_wanted)
        shell_times.append(t), shell_memory.append(m), shell_procs.append(n)
        t, m, n = run_once(args.floor, {'floor'})
        floor_times.append(t), floor_memory.append(m), floor_procs.append(n)

    shell_ms = statistics.median(shell_times) * 1000
    floor_ms = statistics.median(floor_times) * 1000
    print(f'start-up to the splash page\'s first script message ({args.runs} runs each, median)')
    print(f'  zarn                  {shell_ms:8.1f} ms   (min {min(shell_times) * 1000:.1f}, max {max(shell_times) * 1000:.1f})')
    print(f'  floor (one webview)   {floor_ms:8.1f} ms   (min {min(floor_times) * 1000:.1f}, max {max(floor_times) * 1000:.1f})')
    print(f'  ratio zarn / floor    {shell_ms / floor_ms:8.2f}')
    size = os.path.getsize(args.zarn)
    stripped = stripped_size(args.zarn)
    print('program size')
    print(f'  zarn binary           {size / 1024:8.0f} KiB' + (f'   ({stripped / 1024:.0f} KiB stripped)' if stripped else ''))
    sm = statistics.median(shell_memory)
    fm = statistics.median(floor_memory)
    print('memory, summed PSS of the program and its WebKit helper processes (median)')
    print(f'  zarn, four windows    {sm / 1024:8.1f} MiB in {statistics.median(shell_procs):.0f} processes')
    print(f'  floor, one window     {fm / 1024:8.1f} MiB in {statistics.median(floor_procs):.0f} processes')
    print(f'  ratio zarn / floor    {sm / fm:8.2f}')


if __name__ == '__main__':
    main()
