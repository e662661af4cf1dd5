#include "standin/host/Services.h"

#include <map>
#include <stdexcept>

#include "standin/host/StandInHost.h"

namespace tarvic::standin {
namespace {

enum Request : unsigned { kEmpty = 1, kScalar = 2, kBlock = 4 };
enum class Subject { Host, Machine, Item, Variable };
enum class Direction { Read, Write };

const Answer kDataError{1};
const Answer kTargetError{2};

struct Context {
    CStandInHost& host;
    CEcu* ecu;
    Variable* variable;
    const Call& call;

    int32_t Number() const { return call.request.Number(); }
};

using Handler = std::function<Answer(const Context&)>;

struct Service {
    Subject subject;
    unsigned requests;
    Direction direction;
    Handler handle;
};

Answer Scalar(int64_t value) { return {kSuccess, Payload::Scalar(static_cast<int32_t>(value))}; }
Answer Text(const std::string& text) { return {kSuccess, Payload::Text(text)}; }
Answer Done(const Context&) { return {}; }

Answer Lines(const NameList& lines) {
    std::string block;
    for (const std::string& line : lines) block += line + '\0';
    return {kSuccess, Payload::Array(block)};
}

Service Reads(Subject subject, Handler handle, unsigned requests = kEmpty) {
    return {subject, requests, Direction::Read, std::move(handle)};
}

Service Writes(Subject subject, Handler handle, unsigned requests = kScalar) {
    return {subject, requests, Direction::Write, std::move(handle)};
}

Service Gets(int32_t Variable::*field) {
    return Reads(Subject::Variable, [field](const Context& c) { return Scalar(c.variable->*field); });
}

Service Sets(int32_t Variable::*field) {
    return Writes(Subject::Variable, [field](const Context& c) {
        c.variable->*field = c.Number();
        return Answer();
    });
}

template <class Items>
Service Knows(Items CDocument::*items) {
    return Reads(Subject::Item, [items](const Context& c) { return Scalar((c.ecu->*items).contains(c.call.name)); });
}

Service Switches(std::map<std::string, bool> CDocument::*items) {
    return Writes(Subject::Item, [items](const Context& c) {
        if (!(c.ecu->*items).contains(c.call.name)) return kTargetError;
        (c.ecu->*items)[c.call.name] = c.Number() != 0;
        return Answer();
    });
}

Answer RefuseSave(const Context& c) {
    if (c.Number() != -3) throw std::invalid_argument("a save is refused with -3");
    c.ecu->OnSaveRefused();
    return {};
}

Answer Constant(const Context& c) {
    const auto found = c.ecu->constants.find(c.call.name);
    return found != c.ecu->constants.end() ? Scalar(found->second) : kTargetError;
}

Answer EndAction(const Context& c) {
    c.ecu->OnActionEnded(c.call.name);
    return {};
}

Answer FunctionVariable(const Context& c) {
    const Wiring::Action* const action = c.ecu->FindAction(c.call.name);
    return action ? Text(action->variable) : kTargetError;
}

Answer DialogBinding(const Context& c) {
    const auto item = c.ecu->dlgItems.find(c.call.name);
    if (item == c.ecu->dlgItems.end()) return kTargetError;
    const Ints request = c.call.request.As<int32_t>();
    if (c.call.code == 0x32003) return Scalar(item->second.contains(request.at(0)) ? 0 : -1);
    if (c.call.code == 0x32004) item->second[request.at(0)] = request.at(1);
    if (c.call.code == 0x32005) item->second.erase(request.at(0));
    return {};
}

Answer NameOfId(const Context& c) {
    const Variable* const variable = c.ecu->Find(c.Number());
    return variable ? Text(variable->name) : kTargetError;
}

Answer Kind(const Context& c) {
    if (std::holds_alternative<int32_t>(c.variable->value)) return Scalar(0);
    return Scalar(c.variable->isMap ? 2 : 1);
}

Answer SetErrorFlag(const Context& c) {
    uint32_t& attributes = c.variable->attributes;
    attributes = c.Number() != 0 ? attributes | kFaulty : attributes & ~kFaulty;
    return {};
}

Answer RangeOf(const Context& c) {
    return {kSuccess, Payload::Array(Ints{c.variable->range.minimum, c.variable->range.maximum})};
}

Answer ReadValue(const Context& c) {
    const Value& value = c.variable->value;
    if (const auto* words = std::get_if<Words>(&value)) return {kSuccess, Payload::Array(*words)};
    if (const auto* ints = std::get_if<Ints>(&value)) return {kSuccess, Payload::Array(*ints)};
    if (const auto* text = std::get_if<std::string>(&value)) return Text(*text);
    return Scalar(std::get<int32_t>(value));
}

void Store(const Context& c, Value value) {
    c.variable->value = std::move(value);
    c.host.Deliver([ecu = c.ecu, name = c.call.name] { ecu->Notify(name); });
}

Answer WriteValue(const Context& c) {
    const Payload& request = c.call.request;
    Value value = request.As<uint16_t>();
    if (request.IsScalar()) value = request.Number();
    if (c.call.carriesText) value = std::string(request.bytes.c_str());
    if (value.index() != c.variable->value.index()) return kDataError;
    Store(c, std::move(value));
    return {};
}

Answer ValueText(const Context& c) {
    return std::holds_alternative<int32_t>(c.variable->value) ? Text(c.ecu->Shown(c.call.name)) : kDataError;
}

Answer Send(const Context& c) {
    const int32_t mode = c.Number();
    if (mode != -1 && mode != 1 && mode != 3) throw std::invalid_argument("unknown mode");
    c.ecu->OnSent(c.call.name, mode);
    return {};
}

Answer EditMap(const Context& c) {
    if (!c.variable->isMap) return kDataError;
    if (!c.host.editMap) return Scalar(1);
    const Ints inputs = c.call.request.As<int32_t>();
    // The request is a 64-bit sum, in which a negative vertical id has borrowed from the horizontal one.
    const auto horizontal = static_cast<VariableId>(static_cast<uint32_t>(inputs.at(1)) + (inputs[0] < 0 ? 1 : 0));
    auto edited = c.host.editMap(*c.ecu, *c.variable, inputs[0], horizontal);
    if (edited) Store(c, std::move(*edited));
    return Scalar(edited.has_value());
}

Answer AccessLevel(const Context& c) { return Scalar(c.ecu->accessLevel); }
Answer FormatValue(const Context& c) { return Text(c.variable->Format(c.call.request.As<int32_t>().at(1))); }
Answer Label(const Context& c) { return Text(c.variable->label); }
Answer LabelLines(const Context& c) { return Lines(c.variable->labelLines); }

Answer WriteLabelLines(const Context& c) {
    const std::string& bytes = c.call.request.bytes;
    c.variable->labelLines = Split(bytes.substr(0, bytes.size() - 1), '\0');
    return {};
}

const std::map<uint32_t, Service>& Services() {
    constexpr Subject kHost = Subject::Host;
    constexpr Subject kMachine = Subject::Machine;
    constexpr Subject kItem = Subject::Item;
    constexpr Subject kVariable = Subject::Variable;
    using C = const Context&;

    static const std::map<uint32_t, Service> services{
        {0x100, Reads(kHost, [](C c) { return Scalar(c.host.version); })},
        {0x101, Reads(kHost, [](C c) { return Scalar(c.host.language); })},
        {0x102, Reads(kMachine, [](C c) { return Scalar(c.ecu->generation); })},
        {0x200, Reads(kMachine, AccessLevel, kScalar)},
        {0x10020, Reads(kMachine, [](C c) { return Scalar(c.ecu->connected ? 0 : -1); })},
        {0x10022, Reads(kMachine, [](C c) { return Text(c.ecu->machineName); })},
        {0x10023, Reads(kMachine, [](C c) { return Scalar(c.ecu->clock); })},
        {0x11000, Writes(kHost, Done)},
        {0x11001, Writes(kMachine, RefuseSave)},
        {0x20040, Reads(kMachine, [](C c) { return Lines(c.ecu->Names()); })},
        {0x20050, Reads(kItem, Constant)},
        {0x30002, Knows(&CDocument::supItems)},
        {0x30003, Reads(kItem, EndAction)},
        {0x30005, Switches(&CDocument::supItems)},
        {0x31000, Reads(kItem, FunctionVariable)},
        {0x31003, Knows(&CDocument::fncItems)},
        {0x31005, Switches(&CDocument::fncItems)},
        {0x32002, Knows(&CDocument::dlgItems)},
        {0x32003, Reads(kItem, DialogBinding, kScalar)},
        {0x32004, Writes(kItem, DialogBinding, kBlock)},
        {0x32005, Writes(kItem, DialogBinding)},
        {0x40000, Gets(&Variable::id)},
        {0x40001, Reads(kVariable, Kind)},
        {0x40002, Reads(kMachine, NameOfId, kScalar)},
        {0x40005, Reads(kVariable, [](C c) { return Scalar(c.variable->attributes); })},
        {0x40006, Writes(kVariable, SetErrorFlag)},
        {0x40010, Gets(&Variable::property10)},
        {0x40012, Gets(&Variable::property12)},
        {0x40014, Sets(&Variable::switchedOn)},
        {0x40020, Gets(&Variable::state)},
        {0x40023, Gets(&Variable::property23)},
        {0x40024, Gets(&Variable::property24)},
        {0x40025, Gets(&Variable::property25)},
        {0x40026, Reads(kVariable, RangeOf)},
        {0x40027, Gets(&Variable::property27)},
        {0x40030, Reads(kVariable, ReadValue)},
        {0x40031, Reads(kVariable, ValueText, kScalar)},
        {0x40032, Writes(kVariable, WriteValue, kScalar | kBlock)},
        {0x40034, Reads(kVariable, [](C) { return Text("The ECU does not answer"); })},
        {0x40035, Gets(&Variable::transmissionError)},
        {0x40036, Sets(&Variable::status)},
        {0x40038, Reads(kVariable, FormatValue, kBlock)},
        {0x40039, Reads(kVariable, Done)},
        {0x4003A, Reads(kVariable, Done)},
        {0x4003B, Gets(&Variable::status)},
        {0x40040, Reads(kVariable, Label, kEmpty | kScalar)},
        {0x40047, Gets(&Variable::cellPosition)},
        {0x40048, Gets(&Variable::lists)},
        {0x40050, Writes(kVariable, Send)},
        {0x40060, Reads(kVariable, EditMap, kBlock)},
        {0x40061, Gets(&Variable::verticalInput)},
        {0x40062, Sets(&Variable::verticalInput)},
        {0x40063, Gets(&Variable::horizontalInput)},
        {0x40064, Sets(&Variable::horizontalInput)},
        {0x40065, Gets(&Variable::inputVariant)},
        {0x40067, Gets(&Variable::verticalInputVariant)},
        {0x40068, Gets(&Variable::horizontalInputVariant)},
        {0x40070, Reads(kVariable, LabelLines, kScalar)},
        {0x40076, Writes(kVariable, WriteLabelLines, kBlock)},
    };
    return services;
}

const Service& ServiceOf(uint32_t code) {
    const auto found = Services().find(code);
    if (found == Services().end()) throw std::invalid_argument("unknown action code");
    return found->second;
}

}  // namespace

void CheckRequest(Call& call) {
    const Service& service = ServiceOf(call.code);
    const Payload& request = call.request;
    const Request kind = request.IsScalar() ? kScalar : (request.bytes.empty() ? kEmpty : kBlock);
    if (!(service.requests & kind)) throw std::invalid_argument("wrong kind of request");
    if (service.subject == Subject::Machine && !call.name.empty()) throw std::invalid_argument("takes no name");
    if (kind != kBlock || (call.code != 0x40032 && call.code != 0x40076)) return;

    const bool isTable = request.size % 2 == 0 && request.As<uint16_t>()[0] == request.size;
    const size_t end = call.code == 0x40076 ? request.bytes.rfind('\0') : request.bytes.find('\0');
    const bool isText = end == request.bytes.size() - 1;
    if (!isTable && !isText)
        throw std::invalid_argument("neither a terminated text nor a table that begins with its size");
    call.carriesText = call.code == 0x40076 || !isTable;
}

bool IsWrite(uint32_t code) { return ServiceOf(code).direction == Direction::Write; }

Answer Serve(CStandInHost& host, CEcu* ecu, const Call& call) {
    const Service& service = ServiceOf(call.code);
    if (service.subject == Subject::Host ? call.target != CStandInHost::kHandle : !ecu) return kTargetError;
    Variable* const variable = service.subject == Subject::Variable ? ecu->Find(call.name) : nullptr;
    if (service.subject == Subject::Variable && !variable) return kTargetError;
    return service.handle({host, ecu, variable, call});
}

}  // namespace tarvic::standin
