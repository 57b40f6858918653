/*
 * Defines what a display layer can be told to do, with a subclass for screens and one for gates.
 * Each subclass has a single instance, which holds a view and a model, and fills in the three
 * protected hooks that ini and clear rely on. The status is plain text that callers may also set.
 */
#pragma once

#include <memory>

#include "framework/core/model/screen_model.h"

namespace framework {

/// Holds the view and the model that one layer of the display shows.
class VerimondFrameworkAbstractControlModel {
public:
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view RUNNING = "running";
    static constexpr std::string_view ERROR = "error";

    virtual ~VerimondFrameworkAbstractControlModel() = default;

    /// Replaces what the layer shows.
    void ini(const VerimondFrameworkScreenStructure* screen);
    // Does not set the status itself.
    void clear();
    /// Without a model these three only set the status to `ERROR`.
    void enabled(bool on = false);
    void pause(bool paused = false);
    void run();

    const std::string& status() const { return status_; }
    void setStatus(std::string_view status) { status_ = status; }
    std::shared_ptr<VerimondFrameworkScreenModel> current_screen_model() const;
    const std::shared_ptr<rt::MovieClip>& current_view() const { return view_; }

protected:
    virtual rt::Sprite& container() const = 0;
    // Has to call show, because the model is then built on current_view().
    virtual void initializeViev(const VerimondFrameworkScreenStructure& screen) = 0;
    virtual void initializeModel(const VerimondFrameworkScreenStructure& screen) = 0;

    // Keeps the view for current_view() and adds it to container(); taking an earlier one away is
    // left to clear.
    void show(std::shared_ptr<rt::MovieClip> view);
    /// Makes it the current model and runs the second step of its construction.
    void adopt(const std::shared_ptr<VerimondFrameworkAbstractScreenModel>& model);

private:
    void dropModel();
    // Gives null when there is no model, after setting the status to ERROR.
    VerimondFrameworkAbstractScreenModel* modelOrError();

    std::string status_{READY};
    // Null until the first adopt and again after clear.
    std::shared_ptr<VerimondFrameworkAbstractScreenModel> model_;
    std::shared_ptr<rt::MovieClip> view_;
};

// The layer of the screens; a screen may name a model class of its own.
class VerimondFrameworkScreenControlModel final : public VerimondFrameworkAbstractControlModel {
public:
    static VerimondFrameworkScreenControlModel& instance();

private:
    VerimondFrameworkScreenControlModel() = default;

    rt::Sprite& container() const override;
    void initializeViev(const VerimondFrameworkScreenStructure& screen) override;
    void initializeModel(const VerimondFrameworkScreenStructure& screen) override;
};

// The layer of the gates, which uses the same model class for every screen.
class VerimondFrameworkGateControlModel final : public VerimondFrameworkAbstractControlModel {
public:
    static VerimondFrameworkGateControlModel& instance();

private:
    VerimondFrameworkGateControlModel() = default;

    rt::Sprite& container() const override;
    void initializeViev(const VerimondFrameworkScreenStructure& screen) override;
    void initializeModel(const VerimondFrameworkScreenStructure& screen) override;
};

}  // namespace framework
