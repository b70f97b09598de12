#pragma once
// The on-screen joystick canvas of the match and swipe modes, as the shell uses it: hidden behind the
// pause panel and the walk-out, cleaned away when the main menu opens. Each does nothing without one.
namespace Morwick::Shell::Joystick {

void Hide();
void Show();
void Destroy();

}  // namespace Morwick::Shell::Joystick
