#pragma once

#include <array>
#include <optional>
#include <string>

#include "VlyPmf/Importation.h"
#include "machine/TableMachine.h"

namespace tarvic::pmf {

// The ECU regulates the fuel pressure with five maps, whose horizontal inputs follow from the sensor that is fitted
// and, for two of them, from the user's choice.
class CPmfMachine final : public CTableMachine {
public:
    explicit CPmfMachine(const MachineSite& site);

    void OnValueChanged(const std::string& variable) override;
    void OnMapChanged(const std::string& variable);
    void OnSensorTableChanged(const std::string& variable);
    void OnCommandTableChanged(const std::string& variable);

    void BeginImportation();
    void EndImportation();

    void BeginSetting(const std::string& action);

private:
    enum class MapVerdict { NothingToTell, KeptWithWarning, Refused };

    void Reset() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void OnOpened() override;
    void CheckConfiguration() override;

    bool ReadVariableIds();
    bool ReadMaps(const Ints& descriptor);
    Table ReadIfSound(const std::string& table);
    void AnalyseSensors();
    void AnalyseCommands();
    void SetMapInputs(const Table& table, bool regulating);

    void JudgeInputs(const Importation& importation, bool validated);
    bool RestoreInputs(const Importation& importation);
    void JudgeMaps(PidMapSet notified, bool validated);
    MapVerdict JudgeMap(PidMap map, bool validated);
    void Warn(Imported what, bool kept, PidMapSet maps);

    void OpenScaleDialog(const ScaleSetting& setting);

    FuelHardware hardware_;
    std::string sensorTable_;
    std::string commandTable_;
    // As they were before a running importation, so that they can be put back.
    std::array<HostTable, std::size(kPidMaps)> pidMaps_;
    std::array<std::string, 3> pressureMaps_;
    std::optional<Importation> importation_;
};

}  // namespace tarvic::pmf
