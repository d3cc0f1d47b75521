#pragma once
// The one factory of accessible interfaces the program has: the toolkit's
// controls and the board with its holes. Installed where the program (or
// the test program) starts, before the window is made, so no widget's
// constructor has to install anything first.
namespace app {

void installAccessibleFactory();

} // namespace app
