#pragma once
// What a button does when it is clicked, and the interface that receives
// button presses.

#include <cstdint>

namespace PanelGUI {

class Button;

// Receives the presses of buttons whose callback is of the listener kind.
class PanelGUIListener {
public:
    virtual void onButtonPress(Button* button) = 0;

protected:
    // Not deleted through this interface.
    ~PanelGUIListener() = default;
};

// Kinds of button action.
enum CallbackKind : std::uint8_t {
    CALLBACK_NOTHING = 0,
    CALLBACK_FUNCTION = 1, // calls function(button)
    CALLBACK_LISTENER = 2, // calls listener->onButtonPress(button)
    CALLBACK_MOVE = 3,     // a title bar: drags its window
    CALLBACK_RESIZE = 4,   // a resize handle: resizes its window
};

struct Callback {
    std::uint8_t kind;
    void (*function)(Button*);
    PanelGUIListener* listener;

    Callback() : kind(CALLBACK_NOTHING), function(nullptr), listener(nullptr) {}
    explicit Callback(PanelGUIListener* l) : kind(CALLBACK_LISTENER), function(nullptr), listener(l) {}
};

// Window kinds: a kind above 1 has a resize handle, kinds 1 and 3 a title bar.
enum wt : unsigned {
    WT_PLAIN = 0,
    WT_TITLEBAR = 1,
    WT_RESIZE = 2,
    WT_TITLEBAR_RESIZE = 3,
};

} // namespace PanelGUI
