#pragma once
// A plain Xlib window over the whole screen, holding the keyboard focus, that
// records the button and key events the input commands post. Events are read
// on a thread of their own as they arrive, so each key is decoded with the
// keyboard mapping in force when it was typed (the synthesiser may lend a
// spare keycode and take it back within one command).
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zarn::testing {

struct RecordedEvent {
    int type = 0;              // ButtonPress, ButtonRelease, KeyPress, KeyRelease
    unsigned int button = 0;
    int x_root = 0;
    int y_root = 0;
    unsigned int keycode = 0;
    KeySym keysym = NoSymbol;  // as decoded on arrival, modifiers applied
    unsigned int state = 0;
    Time time = 0;
};

class EventRecorder {
public:
    EventRecorder();
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Waits until `count` events arrived (or a few seconds passed), then a
    // little longer so that surplus events show up too.
    std::vector<RecordedEvent> wait_for(std::size_t count);
    // For checking that nothing arrives: everything seen after a pause.
    std::vector<RecordedEvent> quiet();
    void clear();

    // The text the KeyPress events type: Return as "\n", Tab as "\t".
    static std::string typed_text(const std::vector<RecordedEvent>& events);

private:
    void run();

    Display* display_ = nullptr;
    Window window_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<RecordedEvent> events_;
    std::thread reader_;
};

// Where the pointer is now, in root coordinates.
struct PointerPosition {
    int x = 0;
    int y = 0;
};
PointerPosition pointer_position();

} // namespace zarn::testing
