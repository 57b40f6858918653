#pragma once

namespace rt {

class Host;

/// Only `Runtime` calls this.
void setHost(Host* host);

}  // namespace rt
