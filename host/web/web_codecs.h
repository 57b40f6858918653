#pragma once

namespace host {

/// Backs the runtime's data formats with js/codecs.js.
void installWebCodecs();

}  // namespace host
