/*
 * Puts one plug-in on a simulated host and machine and works it through its dialogs, actions,
 * notices and connection. The constructor installs the sample and hangs its own answers on the
 * user and the host, so dialogs, messages, menus and map edits that come up inside a call are
 * answered from the same run of choices. Use and UseAll go through the wiring in order, while
 * Storm damages variables and lets host calls set off further random events from within. What goes
 * wrong gathers in faults_, which Finish returns after unloading, so it has to run before the
 * trial is destroyed.
 */
#include "tests/validator/Trial.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "base/ScopeExit.h"
#include "standin/host/Services.h"

namespace tarvic::standin {
namespace {

// Dialogs and interruptions share the one counter depth_. Events may nest three deep; a dialog
// that opens at depth 3 becomes the fourth level and is merely closed, not fiddled with. Without a
// limit, events that set off events could recurse until the stack is gone.
constexpr int kDeepestInterruption = 3;
// Far more than any sample needs: a plug-in that gets here is going round in circles with its own change notices.
constexpr size_t kMostCalls = 400'000;

// Mostly values on either side of a byte, sign or word boundary, which purely random words would
// seldom hit.
constexpr std::array<uint16_t, 12> kTellingWords{0, 1, 2, 3, 8, 0xFF, 0x100, 5000, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
// Besides ordinary numbers: nothing at all, no number, hexadecimal with and without a prefix,
// 65536 as the first value beyond 16 bits, and 4294967297, which wraps to 1 in 32 bits.
constexpr std::array kTypedTexts{"",      "0",  "1",   "12",       "100",  "2500", "9000",       "60000",
                                 "65536", "-1", "7FF", "1FFFFFFF", "0x20", "junk", "4294967297", "-32768"};

void Append(NameList& list, const NameList& more) { list.insert(list.end(), more.begin(), more.end()); }

// Code 0x40060 counts whatever IsWrite says of it, and 0x11001 does not count. Storm uses this to
// catch changes made after the closing.
bool ChangesDocument(const Call& call) { return call.code == 0x40060 || (IsWrite(call.code) && call.code != 0x11001); }

// Small numbers in a sound table are mostly counts, indexes and sets of bits. Some of them at once become none, one,
// the sign bit or all bits: a table may then give no cylinders but the layout that divides by them, or a count that
// runs far past the table's end.
template <class Element>
void ToExtremes(std::vector<Element>& elements, Choices& choices) {
    using Bits = std::make_unsigned_t<Element>;
    // The sign bit is shifted in the unsigned type and cast back, so the same line gives 0x8000
    // for a 16-bit word and the lowest value for a signed 32-bit number.
    constexpr std::array kExtremes{Element{0}, Element{1}, static_cast<Element>(Bits{1} << (8 * sizeof(Bits) - 1)),
                                   static_cast<Element>(~Bits{0})};
    // All of them, or some: a few choices decide it all, so that a long map does not use up a storm's.
    const uint16_t changed = choices.OneIn(2) ? 0xFFFF : choices.Word();
    // Eight picks of two bits each, every one an index into kExtremes.
    const uint16_t extremes = choices.Word();
    size_t small = 0;
    // The size word stays, or the plug-in would never get past it.
    for (size_t at = 1; at < elements.size(); ++at) {
        Element& element = elements[at];
        if (!(element > 0 && element < 0x100)) continue;
        // Small elements are numbered apart from their position, and the numbering starts again
        // after 16, so two words of choices cover a table of any length.
        const size_t bit = small++ % 16;
        // The tenth small element has bit 9: bit 9 of changed decides whether it changes, and 9 %
        // 8 * 2 = 2 takes its pick from bits 2 and 3 of extremes. With extremes 0x000C that pick
        // is 3, all bits set. It shares the pick with bit 1, but not the decision.
        if ((changed >> bit & 1) != 0) element = kExtremes[extremes >> (bit % 8 * 2) & 3];
    }
}

// A closed form is not asked at all, so callers may use this after a gesture that closed it.
bool IsUsable(const CForm& form, ControlId id) {
    const auto control = form.IsOpen() ? form.Driver().Look(id) : std::nullopt;
    return control && control->enabled && control->visible && control->kind != ControlKind::Static &&
           control->kind != ControlKind::List && control->kind != ControlKind::Progress;
}

}  // namespace

CTrial::Setup CTrial::Setup::From(Choices& choices) {
    // A braced list is evaluated from left to right, so the fields draw their choices in this
    // order. Moving one would give the same bytes another meaning and spoil recorded runs.
    return {.index = choices.OneIn(2) ? kFirstLiveMachine : 0,
            .condition = choices.OneIn(4) ? Condition::Faulty : Condition::Sound,
            .accessLevel = choices.OneIn(3) ? 5 + static_cast<int32_t>(choices.Below(2)) : 4,
            .delivery = choices.OneIn(2) ? Delivery::InsideTheCall : Delivery::Afterwards,
            .mergesReports = choices.OneIn(3)};
}

CTrial::CTrial(CStandInHost& host, CUser& user, const std::string& plugin, const Setup& setup, Choices choices)
    : host_(host), user_(user), ecu_(host.Machine(setup.index)), choices_(std::move(choices)) {
    host.Load(plugin);
    host.delivery = setup.delivery;
    ecu_.mergesReports = setup.mergesReports;
    InstallEngine(ecu_);
    // Counts the names there before the sample is installed. If there are 40, the first 40 are
    // erased below and only the sample's own remain, which relies on new names being added at the
    // end.
    const size_t shared = ecu_.Names().size();
    InstallSample(ecu_, plugin, setup.condition);
    ecu_.accessLevel = setup.accessLevel;
    ownVariables_ = ecu_.Names();
    ownVariables_.erase(ownVariables_.begin(), ownVariables_.begin() + static_cast<std::ptrdiff_t>(shared));
    Append(ownVariables_, {kSensorTable, kCommandTable});
    // The limit on calls is measured by the length of this log, so what the installation did must
    // not count.
    host.log.clear();

    user.inAnyDialog = [this](CForm& dialog) { WorkDialog(dialog); };
    user.atAnyMessage = [this](const Message& message) {
        // No call is made to fail with a code that has no text, so this box stands for an exception.
        if (message.text.ends_with("Unknown error")) faults_.push_back(message.text);
        // The interruption comes before the answer, so its events arrive while the box is still
        // waiting.
        MaybeInterrupt(3);
        return !choices_.OneIn(3);
    };
    user.onMenu = [this](const NameList& entries) {
        MaybeInterrupt(3);
        return std::optional(choices_.Below(entries.size()));
    };
    host.editMap = [this](CEcu&, const Variable& map, VariableId vertical,
                          VariableId horizontal) -> std::optional<Words> {
        if (choices_.OneIn(4)) return std::nullopt;
        const Words words = std::get<Words>(map.value);
        // A ready-made edit may count on a sound map.
        const bool isWhole = words.size() > 9 && words.size() == 9 + words[1] + words[2] + size_t{words[1]} * words[2];
        // A map with counts 8 and 6 is whole at 9 + 8 + 6 + 48 = 71 words. One that Damage has
        // cut, or whose counts it changed, goes back as it is, since a preset could reach past its
        // end.
        return isWhole && !map.presets.empty() ? choices_.Among(map.presets).apply(words, vertical, horizontal) : words;
    };
    host.Intercept([this](const Call&) -> std::optional<Answer> {
        if (host_.log.size() < kMostCalls) return std::nullopt;
        // Every call beyond the limit comes through here, so the fault is entered only when the
        // list is still empty.
        if (faults_.empty()) faults_.emplace_back("host calls without end");
        return Answer{1};
    });
}

CTrial::~CTrial() {
    // The hooks hold this trial's address, while the host and the user belong to the caller and
    // can live longer. A hook left behind would run on a destroyed object.
    user_.inAnyDialog = nullptr;
    user_.atAnyMessage = nullptr;
    user_.onMenu = nullptr;
    host_.editMap = nullptr;
    host_.ClearInterceptors();
}

NameList CTrial::Finish() {
    // Unloading makes host calls too, and they must not set off new random events.
    storming_ = false;
    // Violations are taken before the unloading and again after it, so those that the unloading
    // itself causes are reported as well.
    Append(faults_, host_.TakeViolations());
    host_.UnloadAll();
    host_.log.clear();
    user_.messages.clear();
    if (!user_.Windows().empty()) faults_.emplace_back("a window is left behind");
    Append(faults_, user_.TakeComplaints());
    Append(faults_, host_.TakeViolations());
    return faults_;
}

// --- The user

void CTrial::Gesture(CForm& form, ControlId id) {
    using enum standin::Gesture;
    const ControlState control = form.Look(id);
    const auto item = static_cast<int>(choices_.Below(control.items.size()));
    switch (control.kind) {
        case ControlKind::Edit: form.Type(id, choices_.Among(kTypedTexts)); break;
        case ControlKind::Slider: form.Slide(id, AnyWord()); break;
        case ControlKind::Spin: form.Spin(id, choices_.OneIn(2) ? 1 : -1); break;
        case ControlKind::Combo:
            // An empty list has no item to point at, so such a combo gets no gesture; the tabs
            // below are handled alike.
            if (!control.items.empty()) form.Perform(choices_.OneIn(8) ? Browse : Choose, id, item);
            break;
        case ControlKind::Tabs:
            if (!control.items.empty()) form.Perform(choices_.OneIn(3) ? RightClick : SelectTab, id, item);
            break;
        default: form.Click(id);
    }
}

void CTrial::Fiddle(CForm& form, size_t gestures) {
    for (size_t i = 0; i < gestures && form.IsOpen() && choices_.AreLeft(); ++i) {
        // Read afresh for each gesture, because the one before, or an interruption, may have
        // shown, hidden or disabled controls.
        std::vector<ControlId> ids = form.Controls();
        std::erase_if(ids, [&](ControlId id) { return id == kOkButton || id == kCancelButton || !IsUsable(form, id); });
        // Creation order and window order differ: the same choices should make the same gestures everywhere.
        std::ranges::sort(ids);
        if (!ids.empty()) Gesture(form, choices_.Among(ids));
        if (choices_.OneIn(3)) ecu_.Tick(1700);
        MaybeInterrupt(4);
    }
}

void CTrial::WorkDialog(CForm& dialog) {
    ++depth_;
    // Restores the depth even when an exception leaves the dialog; otherwise later interruptions
    // would be refused for good.
    const ScopeExit leave([this] { --depth_; });
    if (depth_ <= kDeepestInterruption) Fiddle(dialog, choices_.Below(12));
    // Happens at any depth, since a dialog nobody closes would keep the call that opened it from
    // returning.
    Leave(dialog, !choices_.OneIn(5));
}

void CTrial::Leave(CForm& dialog, bool confirm) {
    if (confirm && IsUsable(dialog, kOkButton)) dialog.Ok();
    // Reached with the dialog still open when cancelling, when OK is not usable, or when OK was
    // refused.
    if (dialog.IsOpen()) dialog.Escape();
    // One dialog ignores Escape, and asks before it is left by OK.
    while (IsUsable(dialog, kOkButton) && !dialog.Has(kCancelButton)) dialog.Ok();
}

void CTrial::WorkWindows() {
    for (CForm& window : user_.Windows()) Fiddle(window, 2);
}

// --- Ordinary use

void CTrial::NotifyAll() {
    for (const Wiring::Watch& watch : Wired().watches) ecu_.Send(watch.onChange, watch.variable);
}

void CTrial::Use(const Wiring::Action& action) {
    ecu_.Start(action.name);
    WorkWindows();
    // At most 8 ticks of 500, 4000 in all, and fewer if the action ends by itself. The reset
    // follows in either case.
    for (int i = 0; i < 8 && ecu_.IsRunning(action.name); ++i) ecu_.Tick(500);
    ecu_.Reset(action.name);
}

void CTrial::ShowValues() {
    for (const Wiring::Display& display : Wired().displays) ecu_.Shown(display.variable, AnyWord());
}

void CTrial::UseAll() {
    NotifyAll();
    for (const Wiring::Action& action : Wired().actions) Use(action);
    ShowValues();
    ecu_.Disconnect();
    ecu_.Connect();
    ecu_.Save();
}

// --- Abuse

size_t CTrial::Length(const Value& value) {
    return std::visit(
        [](const auto& held) -> size_t {
            // A plain number has no size and counts as length 0.
            if constexpr (requires { held.size(); }) return held.size();
            return 0;
        },
        value);
}

void CTrial::Cut(Value& value, size_t length) {
    std::visit(
        [length]<class Held>(Held& held) {
            if constexpr (requires { held.size(); }) {
                held.resize(length);
                using Element = typename Held::value_type;
                // The size word counts bytes, itself included: ten 16-bit words give 20, ten
                // 32-bit numbers 40. Text has elements of one byte and no size word, and an empty
                // table has no place for one.
                if (sizeof(Element) > 1 && length > 0) held[0] = static_cast<Element>(length * sizeof(Element));
            }
        },
        value);
}

uint16_t CTrial::AnyWord() { return choices_.OneIn(2) ? choices_.Word() : choices_.Among(kTellingWords); }

// The constructor adds two tables to the sample's own names, so there is always something to
// choose from.
Variable& CTrial::AnyVariable() { return ecu_[choices_.Among(ownVariables_)]; }

void CTrial::Damage(Value& value) {
    const size_t length = Length(value);
    if (auto* number = std::get_if<int32_t>(&value)) {
        *number = choices_.OneIn(8) ? -AnyWord() : AnyWord();
    } else if (length == 0 || choices_.OneIn(4)) {
        // An empty value can only be lengthened, so it always comes here. With length 20 the new
        // length is 0 to 27, and added elements are zero.
        Cut(value, choices_.Below(length + 8));
    } else if (auto* words = std::get_if<Words>(&value); words && choices_.OneIn(2)) {
        ToExtremes(*words, choices_);
    } else if (auto* ints = std::get_if<Ints>(&value); ints && choices_.OneIn(2)) {
        ToExtremes(*ints, choices_);
    } else {
        // Counts and positions stand at the front.
        const size_t at = choices_.Below(choices_.OneIn(2) ? length : std::min<size_t>(length, 16));
        if (auto* words = std::get_if<Words>(&value)) (*words)[at] = AnyWord();
        // The id of another variable is a reference that exists but may be the wrong one, which a
        // random word would seldom produce.
        if (auto* ints = std::get_if<Ints>(&value)) (*ints)[at] = choices_.OneIn(2) ? AnyVariable().id : AnyWord();
        if (auto* text = std::get_if<std::string>(&value)) (*text)[at] = static_cast<char>(choices_.Word());
    }
}

void CTrial::MaybeInterrupt(size_t oneIn) {
    // The choice is drawn last, so outside a storm or at the deepest level none is used up.
    if (!storming_ || depth_ >= kDeepestInterruption || !choices_.OneIn(oneIn)) return;
    ++depth_;
    const ScopeExit leave([this] { --depth_; });
    do RandomEvent();
    while (choices_.OneIn(2));
}

void CTrial::RandomEvent() {
    const Wiring& wired = Wired();
    // An empty wiring list makes the event do nothing, as there is nothing to choose from.
    const auto withAny = [&](const auto& list, auto step) {
        if (!list.empty()) step(choices_.Among(list));
    };
    // The value is damaged first, so the plug-in finds the new one when the notice reaches it.
    const auto change = [&](Variable& variable) {
        Damage(variable.value);
        ecu_.Notify(variable.name);
    };
    switch (choices_.Below(18)) {
        case 0: ecu_.Save(); break;
        case 1: ecu_.Open(); break;
        case 2: ecu_.Close(); break;
        case 3: ecu_.Close(), ecu_.Open(); break;
        case 4:
        case 5:
        case 6: withAny(wired.actions, [&](const auto& action) { ecu_.Start(action.name); }); break;
        case 7: withAny(wired.actions, [&](const auto& action) { ecu_.Reset(action.name); }); break;
        case 8: withAny(wired.watches, [&](const auto& watch) { ecu_.Notify(watch.variable); }); break;
        case 9: withAny(wired.watches, [&](const auto& watch) { change(ecu_[watch.variable]); }); break;
        case 10: change(AnyVariable()); break;
        case 11:
            withAny(wired.transmissions,
                    [&](const auto& t) { ecu_.Send(choices_.OneIn(2) ? t.onError : t.onEnd, t.variable); });
            break;
        case 12:
            if (ecu_.connected) {
                ecu_.Disconnect();
            } else {
                ecu_.Connect();
                // The connection export has no text: a host may pass anything there.
                const std::string connection = "CONSET" + RegistrationName(Wired().plugin).substr(3);
                // The name is the registration name with its first three characters replaced:
                // ABCxyz would become CONSETxyz.
                host_.CallEvent(connection, ecu_.Index(), kUnreadableText);
            }
            break;
        case 13: ecu_.Tick(choices_.Word() % 6000); break;
        case 14: ShowValues(); break;
        case 15: withAny(wired.commands, [&](const auto& command) { command.run(); }); break;
        case 16: WorkWindows(); break;
        default: {
            constexpr std::array kAttributes{kReceived, kProvisional, kNotReceived, kReceived | kFaulty};
            Variable& variable = AnyVariable();
            // No notice follows these changes; the plug-in meets them when it next looks at the
            // variable.
            variable.attributes = choices_.Among(kAttributes);
            variable.transmissionError = choices_.OneIn(2);
            // The two bounds are drawn separately, so the lower may lie above the upper: 5000 and
            // 8 give 4900 and 108.
            if (choices_.OneIn(4)) variable.range = {AnyWord() - 100, AnyWord() + 100};
        }
    }
}

void CTrial::Storm() {
    while (choices_.OneIn(2)) Damage(AnyVariable().value);
    // Set after the first damage but before the opening, so that the opening can be interrupted
    // too.
    storming_ = true;
    // A choice for every call would use them up in the long loops of the host's variable list.
    host_.Intercept(
        [this, quiet = std::make_shared<size_t>(choices_.Below(64))](const Call& call) -> std::optional<Answer> {
            // Stands before the countdown, so quiet calls are checked as well. Plug-ins without a
            // descriptor and the texts listed in safeWrites are exempt.
            if (ecu_.IsClosed() && ChangesDocument(call) && !Wired().descriptor.empty() &&
                std::ranges::count(Wired().safeWrites, call.Text()) == 0) {
                faults_.push_back("after the closing: " + call.Text());
            }
            // With 5 left, five calls pass and the sixth goes on. The decrement then wraps below
            // zero, so a new count must be drawn before MaybeInterrupt, whose events come back
            // through this interceptor and share the counter.
            if ((*quiet)-- > 0) return std::nullopt;
            *quiet = choices_.Below(64);
            // One acting call in four is answered here in place of the host, with a fixed answer
            // or with nonsense.
            if (choices_.OneIn(4)) return choices_.OneIn(2) ? Answer{3} : CStandInHost::Nonsense();
            MaybeInterrupt(2);
            return std::nullopt;
        });
    ecu_.resetsEndedActions = !choices_.OneIn(4);
    ecu_.Open();
    while (choices_.AreLeft()) RandomEvent();
}

NameList RunStorm(CStandInHost& host, CUser& user, Choices choices, std::string plugin) {
    if (plugin.empty()) {
        const NameList plugins = SampledPlugins();
        plugin = choices.Among(plugins);
    }
    // Drawn in a statement of its own: as an argument beside the moved choices, it might be
    // evaluated after they are gone.
    const auto setup = CTrial::Setup::From(choices);
    CTrial trial(host, user, plugin, setup, std::move(choices));
    trial.Storm();
    return trial.Finish();
}

}  // namespace tarvic::standin
