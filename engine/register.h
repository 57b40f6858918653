#pragma once

namespace engine {

/// Makes the engine's gateways, forms and modules creatable by name, and last the engine itself, which the
/// facade then attaches. It is the only symbol of the engine that code outside engine/ may use.
void registerEngine();

}  // namespace engine
