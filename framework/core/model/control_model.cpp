/*
 * Swaps the view and the model that a display layer holds. ini clears the layer, lets the subclass
 * put up a view and then a model on that view, and sets the status; the calls for running, pausing
 * and enabling go to the current model. The two subclasses supply the container, the graphic and
 * the model class for the screen and for its gate.
 */
#include "framework/core/model/control_model.h"

#include <utility>

#include "framework/core/core.h"
#include "framework/core/depositary/depositary.h"
#include "framework/core/model/gate_model.h"
#include "framework/framework.h"
#include "framework/messages.h"

namespace framework {

void VerimondFrameworkAbstractControlModel::ini(const VerimondFrameworkScreenStructure* screen) {
    if (!screen) {
        reportError(Message::NoScreenStructure);
        // Returns before clear, so the layer goes on showing what it had.
        return setStatus(ERROR);
    }
    clear();
    // The view comes first because initializeModel builds on current_view().
    initializeViev(*screen);
    initializeModel(*screen);
    setStatus(READY);
}

void VerimondFrameworkAbstractControlModel::clear() {
    // The model goes before the view that it was built on.
    dropModel();
    VerimondFrameworkCore::clearMovie(container());
    view_.reset();
}

void VerimondFrameworkAbstractControlModel::enabled(bool on) {
    if (auto* model = modelOrError()) model->enabled(on);
}

void VerimondFrameworkAbstractControlModel::pause(bool paused) {
    if (auto* model = modelOrError()) model->pause(paused);
}

void VerimondFrameworkAbstractControlModel::run() {
    if (auto* model = modelOrError()) model->run();
}

std::shared_ptr<VerimondFrameworkScreenModel> VerimondFrameworkAbstractControlModel::current_screen_model()
    const {
    // Null without a model, and also when the model is of another class.
    return std::dynamic_pointer_cast<VerimondFrameworkScreenModel>(model_);
}

void VerimondFrameworkAbstractControlModel::show(std::shared_ptr<rt::MovieClip> view) {
    view_ = std::move(view);
    container().addChild(view_);
}

void VerimondFrameworkAbstractControlModel::adopt(
    const std::shared_ptr<VerimondFrameworkAbstractScreenModel>& model) {
    dropModel();
    // Already in place while construct runs, so code called from there finds the new model.
    model_ = model;
    model->construct();
}

void VerimondFrameworkAbstractControlModel::dropModel() {
    // Emptied before destroy, so a call that comes back here meanwhile finds no model to destroy
    // again.
    if (const auto model = std::exchange(model_, nullptr)) {
        model->destroy();
        // It may be in the middle of the very action that replaces it.
        rt::retire(model);
    }
}

VerimondFrameworkAbstractScreenModel* VerimondFrameworkAbstractControlModel::modelOrError() {
    if (!model_) setStatus(ERROR);
    return model_.get();
}

VerimondFrameworkScreenControlModel& VerimondFrameworkScreenControlModel::instance() {
    // Never deleted, so the layer is not torn down at program exit.
    static auto& layer = *new VerimondFrameworkScreenControlModel;
    return layer;
}

rt::Sprite& VerimondFrameworkScreenControlModel::container() const {
    return *VerimondFramework::container();
}

void VerimondFrameworkScreenControlModel::initializeViev(const VerimondFrameworkScreenStructure& screen) {
    show(VerimondFramework::depositary()->getGraphic(screen.view().depositary()));
}

void VerimondFrameworkScreenControlModel::initializeModel(const VerimondFrameworkScreenStructure& screen) {
    const std::shared_ptr<rt::Sprite> view = current_view();
    if (!screen.model().empty()) {
        try {
            // The try covers construct as well. If that throws, the failed model is already
            // current, and the adopt below drops it before the standard model takes its place.
            return adopt(rt::createClass<VerimondFrameworkScreenModel>(screen.model(), &screen, view));
        } catch (const std::exception& failure) {
            reportError(Message::ModelClassFailed, {screen.model(), screen.name(), failure.what()});
        }
    }
    adopt(std::make_shared<VerimondFrameworkScreenModel>(screen, view));
}

VerimondFrameworkGateControlModel& VerimondFrameworkGateControlModel::instance() {
    static auto& layer = *new VerimondFrameworkGateControlModel;
    return layer;
}

rt::Sprite& VerimondFrameworkGateControlModel::container() const {
    return *VerimondFramework::gate_container();
}

void VerimondFrameworkGateControlModel::initializeViev(const VerimondFrameworkScreenStructure& screen) {
    // A screen without a gate gets an empty clip, so the gate model has a view to work on.
    show(screen.gate() ? VerimondFramework::depositary()->getGraphic(screen.gate()->depositary())
                       : std::make_shared<rt::MovieClip>());
}

void VerimondFrameworkGateControlModel::initializeModel(const VerimondFrameworkScreenStructure& screen) {
    adopt(std::make_shared<VerimondFrameworkGateModel>(screen, current_view()));
}

}  // namespace framework
