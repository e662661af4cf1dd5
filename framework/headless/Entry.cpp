#include "headless/Entry.h"

#include "machine/Application.h"

TARVIC_EXPORT(void) AttachPlugin(tarvic::CPlatform* platform) { tarvic::CApplication::InitInstance(*platform); }

TARVIC_EXPORT(void) DetachPlugin() { tarvic::CApplication::ExitInstance(); }
