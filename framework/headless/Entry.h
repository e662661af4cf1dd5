// Outside Windows a plug-in is built as a shared object, so that its own code can run under the sanitizers. These two
// exports stand for DllMain: whoever loads the object brings the platform.
#pragma once

#include "machine/Platform.h"

TARVIC_EXPORT(void) AttachPlugin(tarvic::CPlatform* platform);
TARVIC_EXPORT(void) DetachPlugin();
