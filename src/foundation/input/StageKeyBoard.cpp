#include "foundation/input/StageKeyBoard.h"

#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <bitset>

namespace glimmora {

namespace {

constexpr std::size_t KEY_COUNT = 256;

class Keyboard : public Owner {
public:
    std::bitset<KEY_COUNT> keyStates;
    std::vector<std::shared_ptr<KeyBinding>> keyBindings; ///< in the order in which they were made

    void onKey(KeyboardEvent& event)
    {
        if (event.keyCode >= KEY_COUNT)
            return;
        const bool down = event.type() == KeyboardEvent::KEY_DOWN.name;
        keyStates[event.keyCode] = down;
        forEachBinding([&](const KeyBinding& binding) {
            if (down ? !binding.instantRepeat && binding.testKeyDown(event) : binding.testKeyUp(event))
                event.preventDefault();
        });
    }

    void repeat()
    {
        if (keyStates.none())
            return;
        const Modifiers held{keyStates[Key::CONTROL], keyStates[Key::SHIFT], keyStates[Key::ALT]};
        forEachBinding([&](const KeyBinding& binding) {
            if (binding.instantRepeat && StageKeyBoard::isDown(binding.keyCode) && binding.modifiers == held)
                binding.callbackOnDown();
        });
    }

private:
    /// A binding made during the walk is not visited, and one released during it no longer is.
    template <class Visit>
    void forEachBinding(Visit visit)
    {
        const std::vector<std::weak_ptr<KeyBinding>> present(keyBindings.begin(), keyBindings.end());
        for (const auto& entry : present) {
            if (const auto binding = entry.lock())
                visit(*binding);
        }
    }
};

std::optional<Keyboard> state;
const ResetAfterRun reset{[] { state.reset(); }};

Keyboard& keyboard()
{
    return state ? *state : state.emplace();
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
    auto& bindings = keyboard().keyBindings;
    std::erase_if(bindings, [](const auto& binding) { return !binding->callbackOnDown && !binding->callbackOnUp; });
    bindings.push_back(
        std::make_shared<KeyBinding>(KeyBinding{keyCode, std::move(onDown), std::move(onUp), modifiers, repeat}));
}

void StageKeyBoard::release(const Owner* owner, MemberId onDown, unsigned keyCode, Modifiers modifiers)
{
    std::erase_if(keyboard().keyBindings,
                  [&](const auto& binding) { return binding->matches(owner, onDown, keyCode, modifiers); });
}

bool StageKeyBoard::isDown(unsigned keyCode)
{
    return keyCode < KEY_COUNT && keyboard().keyStates[keyCode];
}

bool StageKeyBoard::areDown(const std::vector<unsigned>& keyCodes)
{
    return std::all_of(keyCodes.begin(), keyCodes.end(), isDown);
}

} // namespace glimmora
