#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/user/Form.h"
#include "ui/Ui.h"

namespace tarvic::standin {

// Resources are runs of little-endian words.
class CResourceReader {
public:
    explicit CResourceReader(std::wstring words) : words_(std::move(words)) {}

    bool AtEnd() const { return at_ >= words_.size(); }
    size_t Position() const { return at_; }
    void MoveTo(size_t word) { at_ = word; }
    void Skip(size_t words) { at_ += words; }
    void Align() { at_ += at_ % 2; }

    uint16_t Word() { return static_cast<uint16_t>(words_.at(at_++)); }
    uint32_t Long();
    std::wstring Take(size_t count) { return words_.substr((at_ += count) - count, count); }
    // A text, or a number, which is answered as "#" and its digits.
    std::wstring Name();

private:
    std::wstring words_;
    size_t at_ = 0;
};

struct TemplateControl {
    ControlId id;
    ControlState state;
    bool startsGroup;
};

// The dialog's own window comes first. Throws on a template that is no DIALOGEX.
std::vector<TemplateControl> ReadDialogTemplate(CResourceReader data);

// What a built plug-in holds, as a person would read it, from the file that the platform loads. Nothing for an entry
// that it does not have; an empty string counts as none.
std::optional<std::string> PluginString(const std::string& plugin, StringId id);
std::vector<TemplateControl> PluginDialog(const std::string& plugin, TemplateId id);

}  // namespace tarvic::standin
