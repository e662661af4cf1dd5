#pragma once

namespace tarvic::standin {

// Shows the stand-in's window until a person closes it, and answers the program's exit code.
int RunHostWindow();

}  // namespace tarvic::standin
