/*
 * Keeps one shared record of held keys and shortcuts, made at first use and dropped after a run.
 * Key events update the held keys and then fire that key's shortcuts, while a call in every frame
 * fires the repeating ones. Each shortcut stands in two lists, by key and overall, which must
 * change together. No key is heard until bind() has been called.
 */
#include "foundation/input/StageKeyBoard.h"

#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace glimmora {

namespace {

constexpr std::size_t KEY_COUNT = 256;

using Bindings = std::vector<std::shared_ptr<KeyBinding>>;

/// A binding made during the walk is not visited, and one released during it no longer is.
template <class Visit>
void forEach(const Bindings& bindings, Visit visit)
{
    const std::vector<std::weak_ptr<KeyBinding>> present(bindings.begin(), bindings.end());
    for (const auto& entry : present) {
        // The locked pointer keeps a binding alive until its visit ends, even if its own callback
        // releases it.
        if (const auto binding = entry.lock())
            visit(*binding);
    }
}

class Keyboard : public Owner {
public:
    std::bitset<KEY_COUNT> keyStates;
    // Each key's, and everyone's; all in the order in which they were made.
    std::array<Bindings, KEY_COUNT> keyBindings;
    Bindings unsortedKeyBindings;

    template <class Test>
    void removeIf(unsigned keyCode, Test test)
    {
        // Both lists have to let go, because a walk under way skips a binding only when no shared
        // pointer to it is left.
        const auto doomed = [&](const auto& binding) { return binding->keyCode == keyCode && test(*binding); };
        std::erase_if(keyBindings.at(keyCode), doomed);
        std::erase_if(unsortedKeyBindings, doomed);
    }

    void onKey(KeyboardEvent& event)
    {
        if (event.keyCode >= KEY_COUNT)
            return;
        const bool down = event.type() == KeyboardEvent::KEY_DOWN.name;
        // Set before the callbacks run, so that isDown() already gives the new state inside them.
        keyStates[event.keyCode] = down;
        forEach(keyBindings[event.keyCode], [&](const KeyBinding& binding) {
            // A repeating shortcut is passed over on the press, since repeat() fires it. Its
            // release is handled here like any other.
            if (down ? !binding.instantRepeat && binding.testKeyDown(event) : binding.testKeyUp(event))
                event.preventDefault();
        });
    }

    void repeat()
    {
        if (keyStates.none())
            return;
        // The frame call has no event to ask, so the modifiers come from the held keys. A shortcut
        // for Control alone pauses while Shift is held too.
        const Modifiers held{keyStates[Key::CONTROL], keyStates[Key::SHIFT], keyStates[Key::ALT]};
        forEach(unsortedKeyBindings, [&](const KeyBinding& binding) {
            if (binding.instantRepeat && StageKeyBoard::isDown(binding.keyCode) && binding.modifiers == held)
                binding.callbackOnDown();
        });
    }
};

std::optional<Keyboard> keyboardState;
const ResetAfterRun resetKeyboard{[] { keyboardState.reset(); }};

Keyboard& keyboard()
{
    return keyboardState ? *keyboardState : keyboardState.emplace();
}

} // namespace

void StageKeyBoard::bind(Stage& stage)
{
    stage.on(KeyboardEvent::KEY_DOWN, &keyboard(), &Keyboard::onKey);
    stage.on(KeyboardEvent::KEY_UP, &keyboard(), &Keyboard::onKey);
    everyFrame(&keyboard(), &Keyboard::repeat);
}

void StageKeyBoard::bindKey(unsigned keyCode, Callback<> onDown, Callback<> onUp, Modifiers modifiers, bool repeat)
{
    // Those whose owners have gone make room.
    keyboard().removeIf(keyCode, [](const KeyBinding& old) { return !old.callbackOnDown && !old.callbackOnUp; });
    const auto binding =
        std::make_shared<KeyBinding>(KeyBinding{keyCode, std::move(onDown), std::move(onUp), modifiers, repeat});
    // The unchecked index is in range here: removeIf has already gone through at(), which throws
    // for a code above 255.
    keyboard().keyBindings[keyCode].push_back(binding);
    keyboard().unsortedKeyBindings.push_back(binding);
}

void StageKeyBoard::release(const Owner* owner, MemberId onDown, unsigned keyCode, Modifiers modifiers)
{
    keyboard().removeIf(keyCode,
                        [&](const KeyBinding& binding) { return binding.matches(owner, onDown, keyCode, modifiers); });
}

bool StageKeyBoard::isDown(unsigned keyCode)
{
    return keyCode < KEY_COUNT && keyboard().keyStates[keyCode];
}

bool StageKeyBoard::areDown(const std::vector<unsigned>& keyCodes)
{
    // An empty list gives true.
    return std::all_of(keyCodes.begin(), keyCodes.end(), isDown);
}

} // namespace glimmora
