#pragma once
// The on-screen joystick is the core module's; the mode only puts its stick back to rest after a kick.
// Until the joystick exists the app leaves this empty, and the call does nothing.
#include <functional>

namespace Morwick::Swipe {

/// Set where the app is put together to the joystick's re-centring.
inline std::function<void()> RecentreJoystick;

}  // namespace Morwick::Swipe
