/*
 * Gives the plug-in's dialog and the simulated user two interfaces to the same control states.
 * What the dialog sets changes the state without raising an event; what the user does passes
 * through Perform and Act, which raise events by way of Tell. An instance must be owned by a
 * shared_ptr before Create, which hands the dialog a share of it.
 */
#pragma once

#include <memory>
#include <vector>

#include "standin/headless/Resources.h"
#include "standin/user/User.h"
#include "ui/Dialog.h"

namespace tarvic::standin {

// A dialog window without a screen: only the state of its template's controls. The plug-in's dialog holds it as its
// CWindow, the simulated user as a CFormDriver.
class CHeadlessWindow final : public CWindow, public CFormDriver, public std::enable_shared_from_this<CHeadlessWindow> {
public:
    // `owned` is set for a modeless dialog.
    CHeadlessWindow(CPlatform& platform, const Resources& resources, CUser& user, CDialog& dialog,
                    std::shared_ptr<CDialog> owned = nullptr);

    // False when there is no such template.
    bool Create();
    // May be called again: only the first call notifies the dialog.
    void Destroy();

    void SetText(ControlId id, const std::wstring& text) override { Own(id).text = ToUtf8(text); }
    // Goes through Shown, so that a combo box yields its selected entry.
    std::wstring Text(ControlId id) const override { return FromUtf8(Shown(Own(id)).text); }
    void Enable(ControlId id, bool enabled) override { Own(id).enabled = enabled; }
    void Show(ControlId id, bool shown) override { Own(id).visible = shown; }
    void Focus(ControlId id) override;
    void Repaint(ControlId) override {}
    // Leaves the other radio buttons of a group as they are; only a user's click clears them.
    void SetChecked(ControlId id, bool checked) override { Own(id).checked = checked; }
    bool IsChecked(ControlId id) const override { return Own(id).checked; }
    void SetItems(ControlId id, std::span<const std::wstring> items) override;
    void Select(ControlId id, int index) override;
    int Selection(ControlId id) const override { return Own(id).selection; }
    void SetRange(ControlId id, Range range) override;
    // Clamped to the range of the moment, so a wider range has to be set before the position that
    // needs it.
    void SetPosition(ControlId id, int32_t position) override { Own(id).position = Own(id).range.Clamp(position); }
    int32_t Position(ControlId id) const override { return Own(id).position; }
    bool CreateTabs(ControlId id, ControlId placeholder) override;
    bool CreatePage(CDialog& page, ControlId tabs) override;
    void ShowHelp(const std::wstring& text) override { help_ = ToUtf8(text); }
    std::optional<int> TrackMenu(std::span<const MenuItem> items) override;
    void PlaceBehind(CWindow&) override {}
    void Close() override;

    // A closed modal window still has its dialog until Destroy, so both conditions are needed.
    bool IsOpen() const override { return dialog_ && !closed_; }
    std::vector<ControlId> Controls() const override;
    std::optional<ControlState> Look(ControlId id) const override;
    // May name a control on a page, since the pages write to the same focus.
    ControlId Focused() const override { return *focus_; }
    void Perform(Gesture gesture, ControlId id, int value, const std::string& text) override;
    std::string AskForHelp(ControlId id) override;
    NameList Inspect(const std::string&) override { return {}; }
    // Does not notify the dialog, which hears of the end when Destroy runs, as in RunModal.
    void Dismiss() override { closed_ = true; }

private:
    static ControlState Shown(ControlState state);

    // Looks at this window alone, not at its pages.
    bool HasOwn(ControlId id) const;
    // Throws for a control that the template lacks, which Windows would let pass unnoticed.
    ControlState& Own(ControlId id) const;
    // Null when no page is visible.
    CHeadlessWindow* FrontPage() const;
    void Click(ControlId id);
    void Act(Gesture gesture, ControlId id, int value, const std::string& text);
    // False also once the dialog is gone, so a gesture of several events may lose its dialog
    // midway.
    bool Tell(ControlId id, Event event, int value = 0) { return dialog_ && dialog_->OnEvent(id, event, value); }

    CPlatform& platform_;
    const Resources& resources_;
    CUser& user_;
    // Null after Destroy. It does not own the dialog: a modal one belongs to the caller of
    // RunModal.
    CDialog* dialog_;
    // Empty for modal dialogs and pages; Close destroys the window at once only when this is set.
    std::shared_ptr<CDialog> owned_;
    // Mutable because the const Own serves both the getters and the setters.
    mutable std::vector<TemplateControl> controls_;
    std::vector<std::shared_ptr<CHeadlessWindow>> pages_;
    std::shared_ptr<ControlId> focus_ = std::make_shared<ControlId>(kWholeWindow);  // shared with the pages
    std::string help_;
    bool closed_ = false;
};

}  // namespace tarvic::standin
