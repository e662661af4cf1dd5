#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "VlxXcan/ConfigCheck.h"
#include "machine/TableMachine.h"

namespace tarvic::xcan {

// The auxiliary CAN bus of one machine. Table A holds its frames; table B the init and error value of each reception
// variable, which the host also shows as a variable of its own.
class CXcanMachine final : public CTableMachine {
public:
    explicit CXcanMachine(const MachineSite& site);

    void OnValueChanged(const std::string& variable) override;
    void OnReceptionTableChanged(const std::string& variable);
    void BeginSetting(const std::string& action);
    void OnConnect();
    void OnDisconnect();

    // Decimal for a reception variable and for a map's scale over one, otherwise hexadecimal.
    std::string FormatValue(VariableId variable, uint32_t value, bool isSigned);

private:
    StringId LayoutChangedMessage() const override;
    // A handler holds on to its own pointer. Once that differs from ecu_, its document has been closed under it.
    using EcuPointer = std::shared_ptr<const XcanEcu>;

    void Reset() override;
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void OnOpened() override;
    void OnClosed() override;
    void CheckConfiguration() override { VerifyAndApply(); }

    void VerifyAndApply();
    void Report(const Verdict& verdict);
    void Apply(const EcuPointer& ecu, const Verdict& verdict);

    void ReadReceptionValues();
    void SyncReceptionValues();
    void RewriteReceptionTable();

    void PrepareSetting();
    void OpenSettingDialog();
    // A table as the host holds it, made into what a dialog opens on.
    using Conversion = std::function<Table(const Table&)>;
    Conversion AsChecked(const EcuPointer& ecu);
    template <class Dialog>
    void EditIn(const Table& found, Dialog&& dialog, TableRepair repair);

    bool IsReceptionValue(VariableId variable);

    UserLists lists_;
    EcuPointer ecu_ = std::make_shared<XcanEcu>();
    // Table A has suited this ECU since the opening, so a later one that does not is an import, and may be repaired.
    bool hasReference_ = false;
    std::set<VariableId> usedReceptionSet_;
    bool connectPending_ = false;

    HostTable tableB_;
    OwnWriteMark ownWriteOfB_;
    Table receptionValues_;  // what the init value variables hold, laid out as table B
};

}  // namespace tarvic::xcan
