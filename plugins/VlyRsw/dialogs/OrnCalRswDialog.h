#pragma once

#include <string>

#include "host/Host.h"
#include "tables/Table.h"
#include "ui/ValueField.h"

namespace tarvic::rsw {

// Sets the ON and OFF levels, within the range of the measure variable.
class COrnCalRswDialog final : public CDialog {
public:
    COrnCalRswDialog(CHost& host, std::wstring title, Table levels, std::string measure, Range range);

    const Table& Edited() const { return levels_; }

private:
    void OnInitDialog() override;
    std::span<const HelpTopic> HelpTopics() const override;

    CValueField LevelField(CValueField::Ids ids, size_t word);
    void RefreshLevels();

    CHost& host_;
    Table levels_;
    std::string measure_;
    Range range_;
    CValueField on_;
    CValueField off_;
};

}  // namespace tarvic::rsw
