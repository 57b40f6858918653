/*
 * Reads one screen, with its gate, view, initial actions and variable bindings.
 */
#include "framework/core/structure/screens.h"

#include "framework/framework.h"
#include "framework/messages.h"

namespace framework {

void VerimondFrameworkScreenStructure::importFromXML(const rt::XmlElement& xml) {
    importTexts(xml, {"name", "model", "commands", "gate"});
    // An unnamed screen is reported but still imported.
    if (asWritten("name").empty()) reportWarning(Message::ScreenUnnamed);
    // Looked up once, so the gates must be loaded before the screens.
    if (const auto* gates = VerimondFramework::gates()) gate_ = gates->getGateByName(asWritten("gate"));
    setProperty("view", create<VerimondFrameworkViewStructure>(xml.child("view"), scope()));
    importList<ActionList>(xml, "ini", "actions");
    importList<VerimondFrameworkVariablesStructureManager>(xml, "variables");
}

}  // namespace framework
