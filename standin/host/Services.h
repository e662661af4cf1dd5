// What the stand-in host does for each action code. The codes are written out as numbers, apart from the framework's
// names for them, so that a slip on either side shows.
#pragma once

#include "standin/host/Call.h"

namespace tarvic::standin {

class CEcu;
class CStandInHost;

// Throws for an unknown code, or a request of another kind than the code takes. Notes whether the request is a text.
void CheckRequest(Call& call);

// A write leaves no reply.
bool IsWrite(uint32_t code);

// `ecu` is null when the target is no machine of the host.
Answer Serve(CStandInHost& host, CEcu* ecu, const Call& call);

}  // namespace tarvic::standin
