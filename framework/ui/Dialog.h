#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/Ui.h"
#include "ui/Window.h"

namespace tarvic {

enum class DialogResult { Ok, Cancel };

// The help text of one control, or of a run of control ids.
struct HelpTopic {
    constexpr HelpTopic(ControlId first, ControlId last, StringId text) : first(first), last(last), text(text) {}
    constexpr HelpTopic(ControlId id, StringId text) : HelpTopic(id, id, text) {}

    // Stands last in a list.
    static constexpr HelpTopic ForAnyOther(StringId text) { return {INT_MIN, INT_MAX, text}; }

    ControlId first;
    ControlId last;
    StringId text;
};

// A dialog made from a template. Its controls (Controls.h) are members, usable from OnInitDialog on.
class CDialog {
public:
    // An empty title keeps the template's caption.
    CDialog(CUi& ui, TemplateId layout, std::wstring title = {});
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog() = default;

    DialogResult DoModal();

    // Closes the dialog, and any that it has opened, even before it has shown. Cancel is final, and overrides an OK
    // whose modal loop has not returned yet.
    void EndDialog(DialogResult result);

    // False once the dialog has been ended, which can happen during any host call or message box.
    bool IsOpen() const { return window_ && !result_; }

    CUi& Ui() const { return ui_; }
    CWindow& Window() const;

    // For the controls.
    using Handler = std::function<bool(int value)>;
    void Listen(ControlId id, Event event, Handler handler);
    void FollowEnabledColour(ControlId id) { coloured_.push_back(id); }

    // For the platform.
    TemplateId Layout() const { return layout_; }
    bool FollowsEnabledColour(ControlId id) const;
    void OnWindowCreated(std::shared_ptr<CWindow> window);
    void OnWindowDestroyed();
    // False refuses the event.
    bool OnEvent(ControlId id, Event event, int value = 0);
    void OnHelpInfo(ControlId id);

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(DialogResult::Ok); }
    // The Cancel button, Escape or the close box.
    virtual void OnCancel() { EndDialog(DialogResult::Cancel); }
    // Last step of a DoModal that did not end with OK, whoever ended it. The window is gone.
    virtual void OnCancelled() {}

    // The first topic that holds the control wins. The topics must outlive the dialog.
    virtual std::span<const HelpTopic> HelpTopics() const { return {}; }

    // For a note or a caption that needs no member of its own.
    void SetText(ControlId id, const std::wstring& text) { Window().SetText(id, text); }
    void SetText(ControlId id, StringId text) { SetText(id, ui_.LoadResString(text)); }

    // Runs a further modal dialog, which is cancelled if this one ends first.
    DialogResult RunChild(CDialog& child);

private:
    struct Listener {
        ControlId id;
        Event event;
        Handler handler;
    };

    CUi& ui_;
    TemplateId layout_;
    std::wstring title_;
    std::shared_ptr<CWindow> window_;
    std::optional<DialogResult> result_;
    CDialog* child_ = nullptr;
    std::vector<Listener> listeners_;
    std::vector<ControlId> coloured_;
};

}  // namespace tarvic
