// Every text that a plug-in shows, as its users know it: the string tables, the captions of the dialog templates and
// the texts of their group boxes. The texts are the system's own, misspellings and double blanks included.
#include "standin/host/Library.h"
#include "standin/user/Templates.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin {
namespace {

// One expected entry of a string table. It does not name its plug-in, because a number has a
// meaning only inside one plug-in: 17400 is "Gearbox setting" in VlxGea and "RPM limiter
// configuration" in VlyLim. The plug-in comes from the enclosing PluginTexts, or from the test's
// loop for the entries of kEveryPlugin. It is a plain aggregate, so the braces in the tables fill
// the fields in the order of their declaration.
struct StringText {
    // Number handed to PluginString together with the plug-in's name. Nothing here keeps the
    // numbers unique within a list: an entry that is listed twice is simply looked up twice, and
    // two entries with one number but different texts can't both hold, so one of them fails.
    StringId id;
    // Compared character by character with what the plug-in holds, line breaks and leading blanks
    // included. It must not be null, since the test builds a std::string from it. An empty literal
    // would be a valid expectation: it asks for a string that exists and is empty, which is not
    // the same as a missing one. The pointer refers to a string literal, so nobody owns or frees
    // it.
    const char* text;
};

// One expected text in a dialog template, addressed by two numbers because control numbers repeat
// between dialogs: in VlxXcan, dialogs 1010 and 1011 both have an "Auxiliary CAN bus
// characteristics" box, under 1080 and 1095. ControlText resolves the pair. A row speaks for one
// control only, so a control or dialog that has no row here is not looked at and can change
// without failing the test.
struct DialogText {
    // Passed to PluginDialog with the plug-in's name, for this number is also local to a plug-in:
    // 1010 is the "ENGINE COMMANDS TESTS" window in VlyTmo, but the error report in VldPid.
    TemplateId dialog;
    // Matched against the id of each control in the dialog's list. The caption takes the same path
    // as any control: ControlText has no special case for kWholeWindow, so the list must hold an
    // entry with that id that carries the window's own text, or each caption row fails as not
    // found.
    ControlId control;  // kWholeWindow for the caption
    // Must not be null, as for StringText. The ControlText result is compared with it as a whole,
    // so a control whose text merely begins with these words does not pass.
    const char* text;
};

// All that the test expects of one plug-in beyond kEveryPlugin. The order of the three members
// matters twice: the braces in kTexts fill them by position, and the test takes them apart by
// position into plugin, strings and dialogs. Moving or adding a member means changing both places.
struct PluginTexts {
    // The name by which the plug-in is looked up in the list of sampled plug-ins, and then the key
    // for PluginString and ControlText. A misspelled name does not fail by itself: the test takes
    // the plug-in for one that the build lacks and skips the whole row, so check a new name with
    // care.
    const char* plugin;
    // Only what the plug-in has in addition to kEveryPlugin. An entry here can't override a shared
    // one, because both lists are checked against the same plug-in. VlyPmf and VlxCmp list 17001
    // again with the shared wording, which only repeats the check; with another wording, one of
    // the two checks would have to fail.
    std::vector<StringText> strings;
    // Captions and group boxes in any order, since each row is looked up on its own. It may be
    // empty, in which case the loop over the dialogs does nothing for this plug-in.
    std::vector<DialogText> dialogs;
};

// Texts that many plug-ins share.
constexpr const char* kReportCaption = "Error configuration report";
// Expected in control 1000 of the report dialog, which is dialog 1009 in some plug-ins, such as
// VlxGea, and 1010 in others, such as VlxCmp. VlxApr shares the caption but not this heading: its
// text begins with "Configuration errors have been found", so it is written out in its own row.
// Folding that row into this constant would make it fail.
constexpr const char* kReportHeading =
    "Incompatible configurations have been found, please, tune again to cancel these errors";
// The two line breaks in a row make an empty line between the sentences, and both count in the
// comparison. The number under which plug-ins keep this text varies: 17016 in VlyPmf, 17017 in
// VldPid, 17312 in VlyMis. VlxApr has a similar text under 17017 that says "have not been
// received" and ends differently, so it stays a literal of its own, as do the variants that name
// the gearbox, the auxiliary CAN or the race switch.
constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
// Expected under 17010 by the plug-ins that speak of an action, such as VlxGea and VlyMis. It
// can't move to kEveryPlugin, because VlyPmf, VlyLim, VlyTmo and VldMds hold kOtherCalibration
// under the same number, and VlyRsw has no row for 17010. A change to this constant changes the
// expectation for every row that uses it.
constexpr const char* kOtherAction = "This function can not be executed\nAn other action is running on this machine";
// Differs from kOtherAction in a single word, "calibration" for "action", and sits under the same
// number 17010. When adding a plug-in, read which of the two it really shows, since the wrong one
// looks almost the same in a failure message.
constexpr const char* kOtherCalibration =
    "This function can not be executed\nAn other calibration is running on this machine";

// The host's error texts, and those of a transmission that failed.
const StringText kEveryPlugin[] = {
    {17000,
     "Action canceled\n"
     "Unknown error"},
    {17001,
     "Action canceled\n"
     "Tarvic internal error"},
    {17002,
     "Action canceled\n"
     "Dll data error"},
    {17003,
     "Action canceled\n"
     "Dll target error"},
    {17004,
     "Action canceled\n"
     "Dll action error"},
    {17005,
     "Action canceled\n"
     "Acces rights too low"},
    {17006,
     "Action canceled\n"
     "Dll transfert error"},
    {17012, "Final transmission error"},
    {17013, "Action aborted"},
};

// One row for each plug-in; those outside the build are skipped. Adjacent literals join without a
// separator: each piece needs its own blank or line break at the end, and a lost comma is not
// always noticed by eye. Texts with %1 are expected with the mark unfilled. Short state texts keep
// leading blanks that bring them to eight characters: "     LET" is five blanks and three letters,
// "->STABLE" needs none. VlyMis 20001 has degree signs, so the encoding of this source matters.
// The vectors keep the table from being constexpr.
const PluginTexts kTexts[] = {
    {"VlxGea",
     {
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of gearbox calibration aborted.\n"
          "Contact Velcor"},
         {17011,
          "Machine connection switch off\n"
          "Action aborted"},
         {17300, "Gearbox configuration errors"},
         {17400, "Gearbox setting"},
         {17401,
          "Gearbox configuration format unknown\n"
          "You first have to configure the gearbox\n"
          "Action canceled"},
         {17402,
          "Gearbox configuration has not been received from the machine\n"
          "\n"
          "The setting can not be done yet"},
         {17410, "Gear"},
         {17420, "REVERSE"},
         {17421, "NEUTRAL"},
         {17430, "On-Off switch"},
         {17431, "Analog switch"},
         {17500, "Minimum RPM value out of limits"},
         {17501, "Minimum throttle value out of limits"},
         {17502, "Minimum blanking time out of limits"},
         {17503, "Minimum gear position value higher than the maximum one"},
         {17600, "Gears potentiometer values recording"},
         {17610, "Waiting to record"},
         {18000, "Gearbox configuration not known by the ECU, gear box is to be configured"},
         {18001, "No gear in the gearbox configuration, gear box is to be configured"},
         {18002, "Too many gears in the gearbox configuration, gear box is to be configured"},
         {18003, "Error in gear changing configuration values, gear box is to be configured"},
         {18010, "Gear shift signal switch configuration not known by the ECU, gear box is to be configured"},
         {18011, "Gear shift signal switch does not exist, input measurement is to be configured"},
         {18012, "No gear shift signal switch configuration, gear box is to be configured"},
         {18013, "More than one gear shift signal switch configuration, gear box is to be configured"},
         {18014, "Invalid gear shift signal switch configuration, gear box is to be configured"},
         {18015, "Type of requested intervention on gear shifting not known, gear box is to be configured"},
         {18020, "Error in gear names, gear box is to be configured"},
         {18021, "Error in gear positions measurements, gear box is to be configured"},
         {18022,
          "Scale input data configuration error on upshift intervent time map, map inputs are to be "
          "configured"},
         {18023,
          "Scale input data configuration error on ignition advance modification map, map inputs are "
          "to be configured"},
         {18024,
          "Scale input data configuration error on ignition advance slope map, map inputs are to be "
          "configured"},
         {18025,
          "Scale input data configuration error on downshift intervent time map, map inputs are to "
          "be configured"},
         {18026,
          "Scale input data configuration error on throttle position modification map, map inputs "
          "are to be configured"},
         {18200, "Type of switch selection (availiable from the %1 input selected)"},
         {18201, "analog"},
         {18202, "logic"},
         {18203, "mixed"},
         {18204, "calculated"},
         {18205, "transmission"},
         {18206, "diifferencial"},
         {19000, "Select the gears number of your gearbox, including reverse and neutral."},
         {19001,
          "Select the gear to configure by clicking the corresponding tab.\n"
          "For each gear, select its name and the minimum and maximum positions of the gearbox "
          "potentiometer or of the input variable if the input is calculated.\n"
          "The intervention or cutting times for each gear are set in a separated map. On this map, "
          "you can select the vertical scale input variable :\n"
          "For exemple, if you need different times on the gears in function of the engine torque or "
          "engine RPM ..."},
         {19002,
          "Set for each gear the minimum and maximum positions\n"
          " - of gearbox pot tensions in millivolts if the input is measured\n"
          " - of input measurement variable if the input is calculated\n"
          "by approaching with the slider and precising with the spin.\n"
          "This two values definig a gear must be increasing :\n"
          "for each gear, the maximum value is above the minimum value."},
         {19003,
          "Set the engine RPM under which no intervention is allowed when upshifting gear.\n"
          "Set to 0 if you want to always intervene."},
         {19004,
          "Set the engine RPM under which no intervention is allowed when downshifting gear.\n"
          "Set to 0 if you want to always intervene."},
         {19005,
          "Set the throttle position under which no intervention is allowed when upshifting gear.\n"
          "Set to 0 if you want to always intervene."},
         {19006,
          "Set the time in milliseconds below which no new gear shift is allowed after a gear "
          "shifting. This time is used to avoid repetitive interventions if the switch makes "
          "bounces.\n"
          "\n"
          "If this time is set to 0, the gearbox management is completely different.\n"
          "The intervention will be maintained as long as the power switch is on, and the gears "
          "intervention times are not used at all :\n"
          "this is to be used with robotized gearboxes and not with sequential gearboxes."},
         {19007,
          "Select the switch type set on your gearbox. The allowed types of switch depend on the "
          "switch input measurement configuration.\n"
          "LOGIC:\n"
          "This is the standard On-Off switch: When ON, it sends ground to the ECU input and the "
          "switch state is set to up shifting.\n"
          "ANALOG:\n"
          "Constraint gauge type, this switch sends normally about 2500 millivolts to the ECU when "
          "released.\n"
          "When pushed, it sends a higher tension, 3500 to 4000 mv, when pulled, it send a lower "
          "tension, 1500 to 1000 mv.\n"
          "CALCULATED:\n"
          "You can select a calculated switch with the inputs measurement configuration function. "
          "Selecting calculated switch, you will also have to select the ECU variable on which the "
          "switch state will be calculated (for example 'Throttle speed' to shift gear on fast pedal "
          "release).\n"
          "ANALOG and CALCULATED:\n"
          "Set the limit (tension in millivolts or value) for up shifting gears above witch the ECU "
          "must intervene.\n"
          "Also set the limit (tension in millivolts or value) for down shifting.\n"
          "Note that with the up and down state limits, you define a gap inside which there is no "
          "gear shifting. The up shifting state can be triggered with a low value limit and down "
          "shifting state can be triggered with a high value limit, or vice versa.\n"
          "Note that the standard ECU calculation will only intervene (on injection and/or ignition) "
          "at up gear shifting."},
         {19008,
          "Set for this gear its display name. This name will be used in the ECU calculations to "
          "identify the gear."},
         {19009,
          "Select the up changing measurement input switch limit value (tension in millivolts or "
          "value) by approaching with the slider and precising with the spin.\n"
          "The limit for up shifting gears is the limit value outside witch the switch state is up "
          "shifting.\n"
          "Note that with the up and down state limits, you define a gap inside which there is no "
          "gear shifting. The up shifting state can be triggered with a low value limit and down "
          "shifting state can be triggered with a high value limit, or vice versa."},
         {19010,
          "Select the down changing measurement input switch limit value (tension in millivolts or "
          "value) by approaching with the slider and precising with the spin.\n"
          "The limit for down shifting gears is the gap limit value outside witch the switch state "
          "is down shifting.\n"
          "Note that with the up and down state limits, you define a gap inside which there is no "
          "gear shifting. The up shifting state can be triggered with a low value limit and down "
          "shifting state can be triggered with a high value limit, or vice versa."},
         {19011,
          "To fill atomatically the gears positions (gearbox potentiometer tensions or input "
          "position variable values), press the 'Record gears' button. You will have to shift all "
          "the gears and press 'OK' for every gear to get its position, press 'Cancel' to stop and "
          "abort the recording."},
         {19100,
          "Use context help to get tuning details.\n"
          "\n"
          "First choose the gears # of your gearbox.\n"
          "For each gear, select its name and the minimum and maximum positions of the gearbox "
          "potentiometer or of the input variable if the input is calculated, so the ECU can "
          "recognise the gears position.\n"
          "The intervention (on ignition at upshifting, or on motorized throttle position and/or "
          "ignition at downshifting) in milliseconds for each gear are set in separated maps.\n"
          "\n"
          "Then, there are four common values for all gears:\n"
          "RPM LIMIT UPSHIFT :\n"
          "the RPM under which no intervention is allowed when upshifting gears.\n"
          "THROTTLE LIMIT UPSHIFT:\n"
          "the throttle position under which no intervention is allowed when upshifting gears.\n"
          "RPM LIMIT DOWNSHIFT :\n"
          "the RPM under which no intervention is allowed when downshifting gears.\n"
          "BLANKING TIME :\n"
          "The time in milliseconds, after a gear shift, below which no new gear shift is allowed.\n"
          "A blanking time set to 0 selects a robotized gearbox and not a sequential gearbox.\n"
          "SWITCH TYPE:\n"
          "Select an On-Off switch or an analog one, or a calulated one.\n"
          "INTERVENTION AT GEAR UPSHIFT:\n"
          "Indicate if you want to cut off and/or modify ignition at gear upshifting.\n"
          "INTERVENTION AT GEAR DOWNSHIFTING:\n"
          "Indicate if you want to modify the motorized throttle position (autoblip) and/or cutoff "
          "ignition at gear downshifting."},
         {20000,
          "First choose the gears number of your gearbox.\n"
          "FOR EACH GEAR:\n"
          " - Give its name and the minimum and maximum positions of the gearbox potentiometer or of "
          "the input variable if the input is calculated, so the ECU can recognise the gear "
          "position.\n"
          " - The intervention times (ignition and/or injection modification-cut off) in "
          "milliseconds for each gear are set in a separated map.\n"
          "\n"
          "If you want Tarvic to fill the minimum and maximum gears positions, press the 'Record "
          "gears' button after having created and named all the gears."},
         {20010,
          "There are four common values for all gears:\n"
          "RPM LIMIT UPSHIFT:\n"
          "The RPM under which no intervention is allowed when upshifting gear.\n"
          "THROTTLE LIMIT UPSHIFT:\n"
          "The throttle position under which no intervention is allowed when upshifting gear.\n"
          "RPM LIMIT DOWNSHIFT:\n"
          "The RPM under which no intervention is allowed when downshifting gear.\n"
          "BLANKING TIME :\n"
          "The time in milliseconds, after a gear shift, below which no new gear shifting is allowed."},
         {20020,
          "First select the switch type.\n"
          "The allowed types of switch depend on the switch input measurement configuration.\n"
          "For analog or calculated switches, select the values thresholds for up and down gear "
          "shifting, by using for each one the slider to approach and the spin to be precise.\n"
          "So, you define a gap inside which there is no gear shifting. The up shifting state can be "
          "triggered with a low value limit and down shifting state can be triggered with a high "
          "value limit, or vice versa."},
         {20030,
          "This page allows to select the intervention type on ignition when gear upshifting.\n"
          "CUT OFF:\n"
          "The ignition will be stopped (no spark produced) during all the gear shifting time. This "
          "time is defined independantly for each gear as the intervention time.\n"
          "MODIFICATION:\n"
          "While gear shifting, the ignition advance will be modified with the value selected in the "
          "'Ignition advance modification at gear shifting' map.\n"
          "At gear shift ending, another map named 'Neutralisation slope of the ignition "
          "modification' allows to choose the speed at which the advance comes back to normal value. "
          "This allows to avoid the shoks at gear shifting by shifting the ignition advance, and "
          "progessively set it back to normal.\n"
          "CUT OFF+MODIFICATION:\n"
          "If you check both the ignition cut off and modification, the sparks will be stopped while "
          "gear shifting, and at the end of gear shifting, the ignition comes back on shifted "
          "advance and goes progressively back to normal value at the selected slope speed.\n"
          "\n"
          "IGNITION CORRECTION MAPS:\n"
          "If you select the ignition modification, you have two maps at your disposal to describe "
          "the way you want to modify the ignition.\n"
          "These two maps have selectable scales input variables to provide a very large flexibility "
          "to your tuning."},
         {20040,
          "This page allows to select the intervention type when gear downshifting.\n"
          "IGNITION CUT OFF:\n"
          "The ignition will be stopped (no spark produced) until the dog is declutched, or the "
          "intervention time has elapsed if the gear could not shift.\n"
          "THROTTLE MODIFICATION:\n"
          "The intervent can only be done if the motorized throttle exists.\n"
          "It allows to slightly accelerate the engine to ease the gear downshifting (autoblip).\n"
          "While gear shifting, the throttle position will be modified with the value selected in "
          "the 'Throttle position modification at gear shifting' map.\n"
          "At gear shift ending, the throttle position comes back to normal value (modification is "
          "netralized).\n"
          "\n"
          "THROTTLE POSITION CORRECTION MAPS:\n"
          "If you select the throttle position modification, you have a map at your disposal to "
          "describe the way you want to modify the throttle position.\n"
          "This map has selectable scales input variables to provide a very large flexibility to "
          "your tuning."},
         {20050,
          "This function must be executed only after having created an named all the gears of the "
          "gearbox, in the gears management page.\n"
          "It will fill the positions of all the gears, one after the other, in the tabs order.\n"
          "For each gear that it is ready to measure, it displays the gear name. Shift to this gear "
          "and press 'Record gear and go to next', or press 'Cancel' to stop and abort the recording."},
         {21000,
          "Select the gear to configure by clicking the corresponding tab.\n"
          "For each gear, select the minimum and maximum positions of the gearbox potentiometer or "
          "of the input variable if the input is calculated."},
         {21001,
          "Use context help to get tuning details.\n"
          "\n"
          "Your access rights don't allow you to change the number of position of your gearbox, nor "
          "their names.\n"
          "For each gear, select the minimum and maximum positions of the gearbox potentiometer or "
          "of the input variable if the input is calculated, so the ECU can recognise the gears "
          "position.\n"
          "\n"
          "Then, there are four common values for all gears that your access rights don't allow you "
          "to modify:\n"
          "- the RPM under which no intervention is allowed when upshifting gears.\n"
          "- the throttle position under which no intervention is allowed when upshifting gears.\n"
          "- the RPM under which no intervention is allowed when downshifting gears.\n"
          "- The time in milliseconds, after a gear shift, below which no new gear shift is allowed. "
          "A blanking time set to 0 selects a robotized gearbox and not a sequential gearbox."},
         {22000,
          "For each gear position, give the minimum and maximum positions of the gearbox "
          "potentiometer or of the input variable if the input is calculated, so the ECU can "
          "recognise the gear position.\n"
          "\n"
          "If you want Tarvic to fill the minimum and maximum gears positions, press the 'Record "
          "gears' button."},
         {22001,
          "For analog or calculated switches, select the values thresholds for up and down gear "
          "shifting, by using for each one the slider to approach and the spin to be precise.\n"
          "So, you define a gap inside which there is no gear shifting. The up shifting state can be "
          "triggered with a low value limit and down shifting state can be triggered with a high "
          "value limit, or vice versa."},
     },
     {
         {1008, kWholeWindow, "Gears management"},
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1011, kWholeWindow, "Shift management"},
         {1011, 1114, "Up shift"},
         {1011, 1115, "Down shift"},
         {1012, kWholeWindow, "Switch management"},
         {1013, kWholeWindow, "Upshift intervention"},
         {1014, kWholeWindow, "Downshift intervention"},
         {1015, kWholeWindow, "Gearbox management"},
         {1015, 1071, "Gearbox management"},
         {1016, kWholeWindow, "Gears recording"},
         {1016, 1098, "Gear to record"},
         {1016, 1104, "How to use"},
     }},
    {"VlxXcan",
     {
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of auxiliary CAN aborted.\n"
          "Contact Velcor"},
         {17300, "Auxiliary CAN configuration errors"},
         {17302, "Frame"},
         {17303, "Var"},
         {17400, "Auxiliary CAN setting"},
         {17401,
          "Auxiliairy CAN configuration has not been received from the machine\n"
          "\n"
          "The setting can not be done yet"},
         {17402,
          "Auxiliary CAN bus original configuration have been modified due to some some "
          "configuration errors\n"
          "The machine or other devices connected on the auxiliary CAN bus could not work as desired"},
         {17403,
          "Auxiliary CAN bus original configuration have been canceled due to some some "
          "irrecoverable configuration errors\n"
          "The machine or other devices connected on the auxiliary CAN bus could not work as desired"},
         {17404, "Number of frames (maxi allowed :"},
         {17410,
          "First choose the type of transmission that you need (speed or special types).\n"
          "Then for each added frame, select its hexadecimal identifier and the direction of its "
          "transmission.\n"
          "If this frame is to be emited, select its emission period (time between two emissions). "
          "If it is to be received, select its error period (maximum time between two receptions) or "
          "0 to inactivate this error control.\n"
          "Then select the number of Variables in the frame and which Variables:\n"
          "In emission, it can also be fixed values rather than Variables.\n"
          "In reception, select the Variables and their init and error values, or if you don't want "
          "to use some positions, set them to 'NO DATA'.\n"
          "Do not change by yourself the bytes positioning of the data frame if the frame must be a "
          "standard one: let Tarvic manage it for you."},
         {17411,
          "Select the type of transmission that you need.\n"
          "If you don't have any device connected to the auxiliary CAN bus, select 'Not activated'.\n"
          "If you have to send standard data to a device, like a dash board, select 'Ordane type' or "
          "'Extension type' or 'Ventel type' or 'Reduced extension type' following the type of "
          "device.\n"
          "WARNING:\n"
          "If you select a special type ('Ordane', 'Extension', ...) and if you do not connect any "
          "device, you squander machine calculation time, and you will get some error messages on "
          "the machine state."},
         {17412,
          "Your acces rights do not allow you to modifie this selected configuration of the "
          "auxiliary CAN bus.\n"
          "If you really have to change this configuration, that could make not work properly the "
          "machine or other device connected on the CAN bus, you have to start from a standard Karto "
          "to tune the machine."},
         {17500, "Not activated"},
         {17501, "125 kbits"},
         {17502, "250 kbits"},
         {17503, "500 kbits"},
         {17504, "1 Mbit"},
         {17505, "Ordane type"},
         {17506, "Extension type"},
         {17507, "Ventel type"},
         {17508, "Reduced extension type"},
         {17600, "Emission period in milliseconds (from 10 to 60000)"},
         {17601, "Period before error in milliseconds (from 10 to 60000)"},
         {17602, "Constant value to emit"},
         {17603, "Reception init or error value"},
         {18000, "Auxiliary CAN configuration not known by the ECU"},
         {18001, "Many auxiliary CAN bus configuration"},
         {18002, "Transmision period not correct"},
         {18003, "Frame identifier not correct"},
         {18004, "Frame variable not existing"},
         {18005, "Value type to emit not existing"},
         {18006, "Too much frames in the configuration"},
         {18007, "Impossible to position a variable on frame bytes"},
         {18008, "The type of CAN reception masks does not fit with the ECU"},
         {18009, "Unknown CAN mask configuration"},
         {18010, "Masks configuration does not fit with CAN reception frames"},
         {18200, "NO DATA"},
         {18201, "FIXED VALUE"},
         {18202, "NOT USED"},
         {18300, "Unknown error"},
         {18301, "Frame identifier has to be between 007 and 7FF in hexadecimal value."},
         {18302, "Frame identifier has to be between 007 and 1FFFFFFF in hexadecimal value."},
         {18303,
          "Many Variables write in the same frame byte.\n"
          "Please verify the Variables positions on the bytes of this frame."},
         {18304,
          "A Variable on this frame is not positioned on any byte.\n"
          "Please verify the Variables positions on the bytes of this frame."},
         {18305, "Fixed value must be 65535 at maximum."},
         {18306, "The period between frame emissions must be from 10 to 60000 milliseconds."},
         {18307,
          "The periods for frame reception error control must be from 10 to 60000 milliseconds, or 0 "
          "to inactivate the error control."},
         {18308,
          "Some emission frames identifiers are not compatible with Ordane or Ventel CAN bus type.\n"
          "The 11bits identifiers from 300 to 303 are reserved and must not be used for your own "
          "frames."},
         {18309,
          "Some emission frames identifiers are not compatible with Extensions CAN bus types.\n"
          "The 11bits identifiers from 308 to 30F are reserved and must not be used for your own "
          "frames."},
         {18310, "The frame number is greater than the allowed one, you have to cancel some of them"},
         {19000,
          "Select the type of CAN bus with which the ECU has to communicate.\n"
          "In general, an automotive OEM CAN is 500 kbits, a data recording CAN is 1 Mbits.\n"
          "If you want to communicate with a Tamrin ECU compatible dash-board, select Ordane or "
          "Ventel type, or one Extension type.\n"
          "These types of CAN are 1Mbit, an the ECU will automatically generate the frames to send "
          "its informations to the dash-board.\n"
          "You can then add to it your own frames that will function as for a standard 1Mbit CAN.\n"
          "For Ordane and Ventel types:\n"
          "The emission frame identifiers reserved by Ordane and Ventel CAN range from 300 to 303, "
          "in 11 bits identifiers.\n"
          "For Extensions types:\n"
          "The emission frame identifiers reserved by Extensions CAN range from 308 to 30F, in 11 "
          "bits identifiers."},
         {19001,
          "Select the total frame number (emission and reception) that you want to use to "
          "communicate on the CAN bus.\n"
          "Then, for each frame, give its identifier and its communication direction before defining "
          "the Variables of the frame.\n"
          "You can also add or suppress frames during the configuration."},
         {19002,
          "Select the frame that you want to configurate, or suppress or insert frames with the "
          "context menu you get with a right click on a frame tab."},
         {19003,
          "The identifier is the digital name of the frame : unless special case, two frames should "
          "not have the same identifier.\n"
          "This identifier must be directly given in hexadecimal with 11 bits (between 007 and 7FF) "
          "or 29 bits if allowed by the ECU (between 007 and 1FFFFFFF).\n"
          "The auxiliary CAN bus works on 2.0B standard.\n"
          "LONG and SHORT IDENTIFIERS:\n"
          "If the ECU allows to use 29 and 11 bit identifiers, you get a box to check just below the "
          "identifier number to select if the frame identifier is 29 (long) or 11 (short) bits. The "
          "long identifiers can be a small number (from 007 to 7FF), as a short identifier, but will "
          "be transmitted with all the previous bits set to 0. So for example, long identifier 112 "
          "will be transmitted as 000000112, and is therefore different from short identifier 112 "
          "that will be transmitted as 112 : the two frames are not considered as the sames by the "
          "CAN bus.\n"
          "If the '29 bits Identifier' box does not appear, it means that the ECu does not allow the "
          "long identifiers and all the identifiers must be 11 bits ones."},
         {19004,
          "Select the communication direction before defining the frame Variables.\n"
          "Otherwise, selected Variables will be wiped on direction changing."},
         {19005,
          "Select the time gap between the frame emissions, from 10 milliseconds (100 Hz) to 60000 "
          "milliseconds (once every minute).\n"
          "For slow data, like engine temperature, a 1 Hz frequency can be enouth.\n"
          "For fast data, like throttle position angle or engine RPM, it is better to select 100 "
          "Hz.\n"
          "This implies that the data type is homogenous in each frame: if its possible, do not mix "
          "fast and slow data in a same frame."},
         {19006,
          "Select the maximum time gap between the frame receptions, from 10 milliseconds (100 Hz) "
          "to 60000 milliseconds (once every minute).\n"
          "If the interval of time between the receptions of this frame is longer than the selected "
          "gap, the frame Variables will be declared in error and they will be replaced by their "
          "error values.\n"
          "If you want to disable this error control, set this gap value to NULL."},
         {19007,
          "After having supplied the frame identifier and the frame direction, select the total "
          "number of Variables in the frame, from 1 to 4 for standard frames, and 1 to 8 for special "
          "frames.\n"
          "You can also add or suppress Variables during the configuration."},
         {19008,
          "Select the Variable that you want to configurate, or suppress or insert Variables with "
          "the context menu you get with a right click on a Variable tab."},
         {19009,
          "Select the Variable type.\n"
          "Emission:\n"
          "The Variable can be one ECU mesurements or calculation results, or a fixed value.\n"
          "Reception:\n"
          "The Variable can be one of the auxiliary CAN bus specific Variables that then will be "
          "used in an advanced calculation function, or will be unused if you select 'NO DATA'."},
         {19010,
          "Emission:\n"
          "Fixed value to emit when no variable has been choosen at this position.\n"
          "Reception:\n"
          "Initialisation value before the first reception or error receive value when the frame is "
          "not received in the reception period maximum time."},
         {19011,
          "CAN frames are at low level made up to 8 data bytes.\n"
          "STANDARD FRAMES:\n"
          "The standard values used by auxiliary CAN are 16 bits words, each one made with two bytes "
          "(2x8bits),\n"
          "LSB being the least significant and first byte, and MSB the most significant and second "
          "byte (this mode is named little Indian).\n"
          "In standard frames, which is the most frequent case, the 8 bytes of the frame, grouped "
          "two by two, are constituting the four 16 bits data words:\n"
          "Data 1 is made with the frame bytes 1 and 2.\n"
          "Data 2 is made with the frame bytes 3 and 4.\n"
          "Data 3 is made with the frame bytes 5 and 6.\n"
          "Data 4 is made with the frame bytes 7 and 8.\n"
          "If your frame has to be a standard one, you do not have to take care of Variables "
          "positioning in the frames bytes. Tarvic automatically manages this positionning.\n"
          "SPECIAL FRAMES:\n"
          "If the frame data are not set on word boundaries or if the bytes order is inverted in the "
          "words (MSB first byte and LSB second), for exemple:\n"
          "Data 2 is made with the frame bytes 4 and 5 instead of 3 and 4\n"
          "or made with frame bytes 4 and 3 instead of 3 and 4 (this mode is named big Indian)\n"
          "which sometimes happends in the OEM CAN buses,\n"
          "you then have to position by yourself which bytes the variables are made from (see "
          "documentation)."},
         {19012,
          "Select the type of CAN bus with which the ECU has to communicate.\n"
          "If you don't have any device connected to the auxiliary CAN bus, select 'Not activated'.\n"
          "If you want to communicate with a Tamrin ECU compatible dash-board, select 'Ordane type' "
          "or 'Ventel type' or one 'Extension type'.\n"
          "These types of CAN are 1Mbit, an the ECU will automatically generate the frames to send "
          "its informations to the dash-board.\n"
          "WARNING:\n"
          "If you select 'Ordane' or 'Ventel' or one 'Extension' and if you do not connect any other "
          "device to the auxiliary CAN bus, you squander machine calculation time, and you will get "
          "some error messages on the machine state."},
         {19013,
          "The already selected CAN bus configuration can not be modified because your acces rights "
          "are too low.\n"
          "Contact the motorist that have made the tuning to get the needed modifications."},
         {19100, "Insert frame behind"},
         {19101, "Insert frame before"},
         {19102, "Suppress frame"},
         {19103, "Insert data behind"},
         {19104, "Insert data before"},
         {19105, "Suppress data"},
     },
     {
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1010, 1080, "Auxiliary CAN bus characteristics"},
         {1010, 1084, "Frame transmission characteristics"},
         {1010, 1090, "Calibration note"},
         {1010, 1093, "Frame Variables"},
         {1011, 1095, "Auxiliary CAN bus characteristics"},
         {1011, 1101, "Calibration note"},
         {1012, 1108, "Frame identifier"},
     }},
    {"VlyPmf",
     {
         {17001,
          "Action canceled\n"
          "Tarvic internal error"},
         {17010, kOtherCalibration},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of Fuel pressure calibration aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Config table format unknown\n"
          "Action canceled"},
         {17016, kNotReceived},
         {17300, "Fuel pressure configuration errors"},
         {17400,
          "DANGEROUS OPERATION:\n"
          "These maps of the fuel pressure PID have been modified by the data importation:"},
         {17401,
          "VERIFY that the horizontal scale input variables of these two maps are compatible with "
          "the new values of these maps."},
         {17402,
          "DANGEROUS OPERATION:\n"
          "The\n"
          "- Differential map\n"
          "of the fuel pressure PID has been modified by the data importation.\n"
          "VERIFY that the horizontal scale input variable of this map is compatible with the new "
          "values of this maps."},
         {17403,
          "DANGEROUS OPERATION:\n"
          "The\n"
          "- Integral map\n"
          "of the fuel pressure PID has been modified by the data importation.\n"
          "VERIFY that the horizontal scale input variable of this map is compatible with the new "
          "values of this maps."},
         {17410,
          "DANGEROUS OPERATION:\n"
          "The horizontal scale input variables of these maps of the fuel pressure PID have been "
          "modified by the data importation:"},
         {17411, "VERIFY that the values of these maps are compatible with these new input variables."},
         {17412,
          "DANGEROUS OPERATION:\n"
          "The horizontal scale input variable of the\n"
          "- Differential map\n"
          "of the fuel pressure PID has been modified by the data importation.\n"
          "VERIFY that the values of this map are compatible with this new input variable."},
         {17413,
          "DANGEROUS OPERATION:\n"
          "The horizontal scale input variable of the\n"
          "Integral map\n"
          "of the fuel pressure PID has been modified by the data importation.\n"
          "VERIFY that the values of this map are compatible with this new input variable."},
         {17420,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify these maps of the fuel pressure PID:"},
         {17421,
          "The modification of these maps has been refused because the fuel pressure management is "
          "not validated."},
         {17422,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify the\n"
          "- Differential map\n"
          "of the fuel pressure PID.\n"
          "The modification of this map has been refused because the fuel pressure management is not "
          "validated."},
         {17423,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify the\n"
          "- Integral map\n"
          "of the fuel pressure PID.\n"
          "The modification of this map has been refused because the fuel pressure management is not "
          "validated."},
         {17430,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify the horizontal scale input variables of these "
          "maps of the fuel pressure PID:"},
         {17431,
          "These new input variables have been refused because the fuel pressure management is not "
          "validated."},
         {17432,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify the horizontal scale input variable of the\n"
          "- Differential map\n"
          "of the fuel pressure PID.\n"
          "This new input variable has been refused because the fuel pressure management is not "
          "validated."},
         {17433,
          "DANGEROUS OPERATION:\n"
          "The data importation has tried to modify the horizontal scale input variable of the\n"
          "- Integral map\n"
          "of the fuel pressure PID.\n"
          "This new input variable has been refused because the fuel pressure management is not "
          "validated."},
         {17440, "- Differential"},
         {17441, "- Integral"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Fuel pressure configuration not known by the ECU"},
         {18003, "Unknown fuel pressure configuration table structure"},
         {18004, "Horizontal scale input variable of fuel pressure PID Differential map not known by the ECU"},
         {18005, "Horizontal scale input variable of fuel pressure PID Integral map not known by the ECU"},
     },
     {
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1010, kWholeWindow, "Dialog"},
     }},
    {"VlyLim",
     {
         {17010, kOtherCalibration},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of RPM limiter calibration aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Config table format unknown\n"
          "Action canceled"},
         {17016, kNotReceived},
         {17300, "Engine RPM limiter configuration errors"},
         {17400, "RPM limiter configuration"},
         {17410, "INJECTION"},
         {17411, "IGNITION"},
         {17412, "INJECT+IGNIT"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "RPM limiter configuration not known by the ECU"},
         {18001, "Error in selected RPM limiter configuration"},
         {18003, "Unknown limiter configuration table structure"},
         {18004, "Unknown limiter configuration type"},
         {18005, "Cutoff map horizontal scale input data not known by the ECU"},
         {18006, "Permission map vertical scale input data not known by the ECU"},
         {18007, "Permission map horizontal scale input data not known by the ECU"},
         {18008, "Modification map vertical scale input data not known by the ECU"},
         {18009, "Modification map horizontal scale input data not known by the ECU"},
         {18010, "Sliding speed map vertical scale input data not known by the ECU"},
         {18011, "Sliding speed map horizontal scale input data not known by the ECU"},
         {18200, "NO DATA"},
         {19000,
          "The cylinders cutoff configuration map is a separated one. It describes how to act on the "
          "engine when in RPM limiter, which channels are to be cut-off and when.\n"
          "Within this map, the vertical scale variable input is always the difference between "
          "actual RPM and limiter target.\n"
          "The horizontal input scale variable can be selected as desired (or let empty) to modify "
          "limiter reaction.\n"
          "For exemple on gearbox position or engine speed ..."},
         {20000,
          "This is the engine command on which the limiter acts on.\n"
          "When the engine RPM exceeds the actual limit (tuned below), the machine acts on "
          "injection, ignition or both.\n"
          "The limiter configuration map describes how to act on the engine, which channels are to "
          "be cut-off and when."},
         {20001,
          "The launch limiter is used to limit engine power at vehicle take off to avoid weels to "
          "spin around. So this limit is usually lower than race limiter which allows the engine to "
          "give full power."},
         {20002,
          "The minimum time length is used to avoid leaving laucnh limiter when the RPM oscillates "
          "during the limiter, entering and leaving limiter very fast. This time must be longer than "
          "oscillation period.\n"
          "The rpm decay is rpm minimum decay the engine gets when the vehcile takes off, when the "
          "weels are gripping."},
         {20003,
          "RPM limit is engine speed below which the launch limiter will be reinitialised when "
          "throttle is closed (normally, waiting for the start at tick over).\n"
          "And waiting time in milliseconds is the one before reinitialize launch limiter, when "
          "engine speed is below the limit and throttle is closed."},
         {20004,
          "Hysteresis is the engine speed decrease below race limiter to leave off the race "
          "limiter.\n"
          "This value does not affect the actual cylinders cutoff, that is managed by the cylinders "
          "cutoff management map, but only informs the ECU when it must consider that the engine is "
          "out off the race limiter.\n"
          "This is reflected in the 'Actual RPM limiter state' variable that can be used in the "
          "advanced calculations.\n"
          "If this variable makes beatings between the OFFLIM and RUNLIM states, the rpm hysteresis "
          "has to be incresed.\n"
          "If it remains a too long time in the RUNLIM state, the hysteresys has to be decreased.\n"
          "If the hysteresis is so big that the engine cannot leave the race limiter, it will not be "
          "possible to switch back to the launch limiter."},
     },
     {
         {1006, 1029, "Limiter target configuration"},
         {1006, 1033, "Limiter RPM configuration"},
         {1006, 1039, "Launch limiter leave conditions"},
         {1006, 1045, "Launch limiter enter back conditions"},
         {1006, 1066, "Race limiter RPM hysteresis"},
         {1006, 1072, "Configuration  note"},
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
     }},
    {"VlyTmo",
     {
         {17010, kOtherCalibration},
         {17011,
          "Machine connection switch off\n"
          "Calibration aborted"},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of engine commands tests calibration aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Config table format unknown\n"
          "Action canceled"},
         {17016, kNotReceived},
         {17300, "Engine commands  tests configuration errors"},
         {17400, "Engine commands tests execution"},
         {17500, "RUN test injection A"},
         {17501, "RUN test injection B"},
         {17502, "RUN test injection C"},
         {17503, "RUN test injection D"},
         {17510, "RUN test ignition A"},
         {17511, "RUN test ignition B"},
         {17512, "RUN test ignition C"},
         {17513, "RUN test ignition D"},
         {17520, "STOP test injection A"},
         {17521, "STOP test injection B"},
         {17522, "STOP test injection C"},
         {17523, "STOP test injection D"},
         {17530, "STOP test ignition A"},
         {17531, "STOP test ignition B"},
         {17532, "STOP test ignition C"},
         {17533, "STOP test ignition D"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Engine commands tests configuration not known by the ECU"},
         {18001, "Error in engine commands tests configuration"},
         {18003, "Unknown engine commands tests configuration type"},
         {18103,
          "IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in "
          "test mode.\n"
          "Unless you have a real problem, switch the ECU back on if you have switched it off, wait "
          "for the ECU reconfiguration is complete before exiting this test function.\n"
          "\n"
          "If you exit now, the ECU will not receive the order of reconfiguration in normal mode and "
          "the engine will not start.\n"
          "If you still want to leave the test function, YOU WILL HAVE TO SWITCH THE ECU ON TWICE.\n"
          "\n"
          "DO YOU STILL WANT TO LEAVE THE TEST FUNCTION ?"},
         {19000,
          "During the command test, the selected ECU command is executed every second.\n"
          "The injection commands are activated during 10 milliseconds.\n"
          "The ignition commands are activated following the time given by the coil loading time "
          "configuration.\n"
          "\n"
          "TO PERFORM A TEST:\n"
          "- First select the command to test\n"
          "- The button \"Run test\" allow to begin the test\n"
          "- Once the test is launched, the button \"Stop test\" allows to stop the running test."},
         {19001,
          "WARNING:\n"
          "The engine should never turn during the test of injection or ignition commands.\n"
          "For the injection tests, you must or have emptied the fuel supply circuit, or disconnect "
          "the injectors from the ECU and use an externat test injector, at the risk to fill the "
          "cylinders with fuel."},
     },
     {
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1010, kWholeWindow, "ENGINE COMMANDS TESTS"},
         {1010, 1020, "Engine commands test"},
         {1010, 1029, "Selection of the command to test"},
         {1010, 1031, "Use note"},
     }},
    {"VlxCmp",
     {
         {17001,
          "Action canceled\n"
          "Tarvic internal error"},
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of complementary commands configurations aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Command table format unknown\n"
          "Action canceled"},
         {17016, kNotReceived},
         {17100, "Complementary command"},
         {17300, "Complementary commands configuration errors"},
         {17700, "NO DATA"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Complementary command configuration not known by the ECU"},
         {18001, "Complementary command map verticale scale input data not known by the ECU"},
         {18002, "Complementary command map horizontal scale input data not known by the ECU"},
         {18004, "Unknown configuration table structure"},
         {18200, "Error or unknown configuration"},
         {18201, "Configuration activated"},
         {18202, "Configuration not activated"},
         {18500, "     LET"},
         {18501, "     CUT"},
         {18502, "  FREEZE"},
         {18503, "  ERROR+"},
         {18510, "->STABLE"},
         {18511, "   ->LET"},
         {18512, "   ->CUT"},
         {18513, "->FREEZE"},
     },
     {
         {1010, kWholeWindow, kReportCaption},
         {1010, 1000, kReportHeading},
         {1012, kWholeWindow, "Dialog"},
         {1012, 1074, "Map scale input data selection"},
     }},
    {"VlyDep",
     {
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of overshoot recording configurations aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Command table format unknown\n"
          "Action canceled"},
         {17016, kNotReceived},
         {17100, "Overshoot recording"},
         {17101, "Overshoot"},
         {17200, "    STOP"},
         {17201, "  RECORD"},
         {17210, "->STABLE"},
         {17211, "  ->STOP"},
         {17212, "->RECORD"},
         {17300, "Overshoot recordings configuration errors"},
         {17400,
          "This command is used to manage overshoot recording of a value, in time and in highness on "
          "the variable 'Data to record' that you select in the variables list.\n"
          "A second variable can be selected as second recording condition.\n"
          "Select 'NO DATA' on the data to record if you do not want to use this record track, or on "
          "second condition variable if you do not need a second condition (see documentation for "
          "exemples).\n"
          "The associated map allows to define the limits of the variables values for which the "
          "recording is done."},
         {17500,
          "Recording is no more valid since recording datas have been changed.\n"
          "Do you wish to reset recording ?"},
         {17600, "Recorded value of MAXI"},
         {17601, "Recorded value of MINI"},
         {17602, "No value to record"},
         {17700, "NO DATA"},
         {17800,
          "Immediate alarm light switch-on time is not in the allowed bounderies.\n"
          "Please, do it again."},
         {17801,
          "Cumulative alarm light switch-on time is not in the allowed bounderies.\n"
          "Please, do it again."},
         {17802,
          "Cumulative alarm light switch-off time is not in the allowed bounderies.\n"
          "Please, do it again."},
         {17803,
          "Allowed overshoots # for cumulative alarm light switch-off time is not in the allowed "
          "bounderies.\n"
          "Please, repeat again."},
         {17804,
          "No 2nd condition data (map horizontal scale indexation variable) can be selected\n"
          "if there is no recording data selected (map vertical scale indexation variable)."},
         {17805,
          "A data is selected for overshoot recording,\n"
          "but the map configuration erroneous settings do not allow this.\n"
          "Please verify."},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Recording configuration not known by the ECU"},
         {18001, "Many recording configurations selected together"},
         {18002, "Recording map verticale scale input data not known by the ECU"},
         {18003, "Recording map horizontal scale input data not known by the ECU"},
         {18004, "A 2nd condition data is selected with no recording data selected."},
         {18005, "Erroneous recording configuration"},
         {18006, "Erroneous alarm configuration"},
         {18007, "Error in configuration map"},
         {18009, "Unknown configuration table structure"},
         {18010, "Piloting mode unknown by the ECU"},
         {18020, "Automatic configuration repairing : configuration modified"},
         {20000,
          "Makes the reset of the overshoot recording for this channel, and of its alarm light "
          "request."},
         {20001,
          "Gives the more extreme value recorded on this channel (mini or maxi following the kind of "
          "recording)."},
         {20002, "Gives the time duration of the more extreme overshoot recorded value."},
         {20003, "Gives the total time of overshoot value for this channel."},
         {20004,
          "It is both the variable to record and the configuration map vertical scale input value of "
          "this channel."},
         {20005,
          "It is the 2nd condition (sub-condition) of record triggering,  and the configuration map "
          "horizontal scale input value of this channel."},
         {20006,
          "Allows to edit the configuration map of this channel.\n"
          "First select the input variables of the map scales."},
         {20007,
          "Allows the ECU to switch on alarm light output in case of overshoot value (recording is "
          "running) if the overshoot time is higher than the defined time limit.\n"
          "The alarm remains lighted until the overshoot condition ends.\n"
          "NOTE:\n"
          "To make the alarm check box appear, a data to record must be selected.\n"
          "To make the waiting time edition appear, check this box."},
         {20008,
          "Allows the ECU to switch on alarm light output in case of overshoot value (recording is "
          "running) if the overshoot total time reaches the time limit.\n"
          "The alarm always remains lighted until one of two conditions arises (unless another "
          "channel requests the lighting of the alarme):\n"
          "a) With a reset of the recording of this channel.\n"
          "b) If the time without overshoot condition is longer than the programmed time before "
          "alarm switch off, and if the overshoots # has not reach the limit of forbiden alarm "
          "switch off.\n"
          "NOTE:\n"
          "To make the alarm check box appear, a data to record must be selected.\n"
          "To make the waiting time edition appear, check this box."},
         {20009,
          "It is the waiting time in milliseconds before switching on the ECU alarm light in case of "
          "overshoot value:\n"
          "The alarme light will be on as soon as an overshoot condition is longer than this "
          "programmed time and will be off as soon as the overshoot condition ends (unless another "
          "channel requests the lighting of the alarme)."},
         {20010,
          "This is the times # the overshoot condition occured,\n"
          "and so the recording sequences # executed."},
         {20011,
          "It is the waiting time in seconds before switching on the ECU alarm light in case of "
          "overshoot value:\n"
          "The alarm will be lighted on if the total overshoot time of this channel becomes longer "
          "than this programmed time and will be lighted off under only two conditions (unless "
          "another channel requests the lighting of the alarme):\n"
          "a) With a reset of the recording of this channel.\n"
          "b) If the time without overshoot condition is longer than the programmed time before "
          "alarm switch off, and if the overshoots # has not reach the limit of forbiden alarm "
          "switch off."},
         {20012,
          "It is the time in seconds before ECU alarm light switch off in case of working without "
          "overshoot condition:\n"
          "The alarm light will be switched off as soon as the working time without overshoot "
          "condition of this channel is longer than this programmed time (unless another channel "
          "requests the lighting of the alarme)."},
         {20013,
          "It is the occured overshoots # that forbids cumulative alarm switch off,\n"
          "even if the working time without overshoot condition would allow to switch off this "
          "alarm.\n"
          "NOTE:\n"
          "If this number is set to 0, alarm switch off is allways allowed when the working time "
          "without overshoot condition is reached."},
     },
     {
         {1009, 1031, "Overshoot tuning note"},
         {1009, 1068, "Overshoot recording results"},
         {1009, 1070, "Overshoot conditions configuration"},
         {1009, 1071, "Immediate alarm light"},
         {1010, kWholeWindow, kReportCaption},
         {1010, 1000, kReportHeading},
     }},
    {"VldPid",
     {
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of auxiliairy PID configurations aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Command table format unknown\n"
          "Action canceled"},
         {17017, kNotReceived},
         {17100, "Auxiliary PID configuration errors"},
         {17200, "Auxiliary PID configuration"},
         {17201, "Auxiliary PID target map configuration"},
         {17202, "Auxiliary PID proportionnal map configuration"},
         {17203, "Auxiliary PID differencial map configuration"},
         {17204, "Auxiliary PID integral increment map configuration"},
         {17205, "Auxiliary PID integral reset map configuration"},
         {17300,
          "Select in the list of the allowed variable the one on which the PID will work.\n"
          "So, when the PID configuration maps are correctly tuned, its value will follow the target "
          "value given in the PID target map.\n"
          "The operation maps of the PID appear separately when the PID is activated by the "
          "selection of its looping variable."},
         {17700, "NO DATA"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Auxiliary PID configuration not known by the ECU"},
         {18001, "Unknown configuration table structure"},
         {18002, "Unknown looping target variable"},
         {18003, "Vertical scale variable of target map unknown"},
         {18004, "Horizontal scale variable of target map unknown"},
         {18005, "Horizontal scale variable of proportional map unknown"},
         {18006, "Horizontal scale variable of differencial map unknown"},
         {18007, "Horizontal scale variable of integral increment map unknown"},
         {18008, "Vertical scale variable of integral reset map unknown"},
         {18009, "Horizontal scale variable of integral reset map unknown"},
         {18010, "Unknown target map structure"},
         {18011, "Target map value out of working limits of the looping target variable"},
         {18200, "Error or unknown configuration"},
         {18201, "PID calculation not activated"},
         {18202, "Looping target variable error or unknown"},
         {18203, "PID calculation activated on variable"},
         {18500, "  ERROR+"},
         {18501, "  ERROR-"},
         {18502, "INACTIVE"},
         {18503, " ERRSYST"},
     },
     {
         {1010, kWholeWindow, kReportCaption},
         {1010, 1000, kReportHeading},
         {1012, 1036, "Map scale input data selection"},
         {1021, 1121, "Selection of the target variable of the PID looping"},
         {1021, 1124, "Configuration note"},
     }},
    {"VlxApr",
     {
         {17010, kOtherAction},
         {17011,
          "Machine connection switch off\n"
          "Action aborted"},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of self learning configuration aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Command format unknown\n"
          "Action canceled"},
         {17017,
          "The data to be tuned have not been received from the machine\n"
          "\n"
          "The function can not be yet executed"},
         {17100,
          "Data not received from the ECU\n"
          "Self learning canceled"},
         {17200, "Self learning configuration errors"},
         {17300, "Injection time self learning calculation"},
         {17400,
          "Each cell of the learning quality map gives the quality of the corresponding cell in the "
          "injection time map (same load and same rpm).\n"
          "START LEARNING:\n"
          "Relaunches the learning from the beginning. The maps of injection time and learning "
          "quality will be completely reset.\n"
          "CONTINUE LEARNING:\n"
          "Continues the learning from the stage on which it has been previously stopped. The "
          "injection time values will only be memorised in the map if their quality are better than "
          "the ones that are already recorded.\n"
          "STOP LEARNING:\n"
          "Stop of the learning. One can consider that the learning is finished when the majority of "
          "the values of the quality map are at least equal to 96%."},
         {17500,
          "This will reset all the previous learning.\n"
          "Continue ?"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Self learning data configuration not known by the ECU"},
         {18001, "Unknown injection time map configuration"},
         {18002, "Unknown injection self learning quality map configuration"},
         {18003, "Injection time and self learning quality maps not compatible"},
         {18004, "SELF LEARNING STOPPED"},
         {18005, "SELF LEARNING IMPOSSIBLE"},
         {19000, "->STABLE"},
         {19010, "     OFF"},
         {19011, " WAITING"},
         {19012, "  ACTIVE"},
         {19013, "  RECORD"},
         {19020, "   ERROR"},
         {19030, "  ERROR+"},
         {19031, "  ERROR-"},
     },
     {
         {1010, kWholeWindow, kReportCaption},
         {1010, 1000, "Configuration errors have been found, please, tune again to cancel these errors"},
         {1021, kWholeWindow, "Self Learning calculations"},
         {1021, 1124, "Configuration note"},
         {1021, 1130, "Self Learning state"},
     }},
    {"VldMds",
     {
         {17010, kOtherCalibration},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of supplementary modifications calibration aborted.\n"
          "Contact Velcor"},
         {17016, kNotReceived},
         {17300, "Supplementary modifications configuration errors"},
         {17310, "Supplementary modification #%1 configuration"},
         {17400, "Supplementary modifications configuration"},
         {17410,
          "Each group of engine tuning modification owns its operation maps (injection time, "
          "ignition advance, richness target, ...modification map).\n"
          "You must define which ECU variable will be used to activate a modification group, and the "
          "values limits of this variable in which the modification will be activated.\n"
          "You can choose to activate all the modification groups with the same variable (for "
          "example a rotactor), and select the value that this variable must have (rotactor "
          "position) to activate one or the other modification group.\n"
          "You can also activate the groups with different variables.\n"
          "If you do not want to use a modification group, select 'MODIFICATION NOT ENABLED' in the "
          "list of activation variables."},
         {17420, "The activation minimum value must not be higher than the activation maximum value"},
         {17430, "Modification group"},
         {17500, "Modification group #%1"},
         {17502, "not enabled"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "RPM supplementary modifications configuration not known by the ECU"},
         {18001, "Modification management data not known by the ECU"},
         {18002, "Error in selected activation values of modification"},
         {18004, "Unknown modifications configuration table structure"},
         {18200, "MODIFICATION NOT ENABLED"},
         {20000,
          "For the selected group of modification (tab), choose the ECU variable that will control "
          "its activation.\n"
          "Then set the values limits of this variable between which the modification group will be "
          "activated.\n"
          "If you do not want to use a modification group, select 'MODIFICATION NOT ENABLED' in the "
          "list of activation variables."},
         {20001,
          "You can choose to enable each group with a different variable, or you can choose to "
          "enable all of them with the same variable.\n"
          "If this box is checked, all the modification groups will be enabled by the same "
          "variable.\n"
          "To disable a group that you do not need, uncheck first this box, otherwise the disabling "
          "will be done for all the groups."},
         {20002,
          "Once selected the variable which controls the activation of this modification group, set "
          "the minimum and the maximum value of this variable between which the group will be "
          "activated.\n"
          "To activate the group on only one value of this variable, set the minimum and the maximum "
          "to the same value.\n"
          "Approach the values with the slider, and precise them with the spin."},
     },
     {
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1010, kWholeWindow, "Suplementary modifications activation setting"},
     }},
    {"VlyRsw",
     {
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of race switch calibration aborted.\n"
          "Contact Velcor"},
         {17300, "Race switch configuration errors"},
         {17400, "Calculated race switch setting"},
         {17401, "%1 level tuning for ON state"},
         {17402, "%1 level tuning for OFF state"},
         {17500,
          "Race switch configuration has not been received from the machine\n"
          "\n"
          "The setting can not be done yet"},
         {18000, "Race switch configuration not known by the ECU"},
         {18001, "Minimum or maximum value of the measurement value is overpassed"},
         {19000,
          "Select the measurement limit value for ON switch state by approaching with the slider and "
          "precising with the spin.\n"
          "The limit is the value outside of which the switch state is ON.\n"
          "Note that with the ON and OFF state limits, you define an hysteresis to avoid repeted "
          "state changes when crossing the threasholds.\n"
          "The ON state can be triggered with a low value limit and OFF state can be triggered with "
          "a high value limit, or vice versa."},
         {20000,
          "For calculated switches, you have to give the values thresholds for ON and OFF state, by "
          "using for each one the slider to approach and the spin to be precise.\n"
          "So, you define an hysteresis to avoid repeted state changes when crossing the "
          "threasholds.\n"
          "The ON state can be triggered with a low value limit and OFF state can be triggered with "
          "a high value limit, or vice versa.\n"
          "So you can choose if the ON state will be set with a high input value and the OFF one "
          "lower, or vice versa."},
     },
     {
         {1009, kWholeWindow, kReportCaption},
         {1009, 1000, kReportHeading},
         {1015, kWholeWindow, "Race switch management"},
     }},
    {"VlyVit",
     {
         {17010, kOtherAction},
         {17014,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Homogeneity control of speed measurements configurations aborted.\n"
          "Contact Velcor"},
         {17015,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Command table format unknown\n"
          "Action canceled"},
         {17017, kNotReceived},
         {17100, "Speed measurement configuration errors"},
         {17200, "Speed measurement error configuration"},
         {17700, "NO DATA"},
         {18000,
          "KARTO MAJOR ERROR\n"
          "This Karto cannot be used and cannot be saved:\n"
          "Speed measurement configuration not known by the ECU"},
         {18001, "Unknown configuration table structure"},
         {18002, "Vertical scale variable of minimum speed limit map unknown"},
         {18003, "Horizontal scale variable of minimum speed limit map unknown"},
         {18004, "Vertical scale variable of maximum speed limit map unknown"},
         {18005, "Horizontal scale variable of maximum speed limit map unknown"},
         {18500, "   NEVER"},
         {18501, "DISABLED"},
     },
     {
         {1010, kWholeWindow, kReportCaption},
         {1010, 1000, kReportHeading},
         {1012, kWholeWindow, "Dialog"},
         {1012, 1036, "Map scale input data selection"},
     }},
    {"VlyMis",
     {
         {17010, kOtherAction},
         {17300, "Ignition coil loading"},
         {17301, "The coil load times must be decreasing with increasing tensions"},
         {17310,
          "Coil load map format unknown\n"
          "Action canceled\n"
          "Please contact Velcor"},
         {17311,
          "Engine configuration table format unknown\n"
          "Action canceled\n"
          "Please contact Velcor"},
         {17312, kNotReceived},
         {17400, "Deceleration cutoff setting"},
         {17410, "NO CUTOFF"},
         {17411, "INJECTION"},
         {17412, "IGNITION"},
         {17413, "INJECTION+IGNITION"},
         {20000,
          "The ignition configuration used for coil loading map calculation should be the one set "
          "for the engine in the ECU.\n"
          "The selected choice at the box popup is an image of the actual engine configuration.\n"
          "The changes that you could make to the displayed configuration will not be set in the "
          "real engine configuration,\n"
          "but will be only used for the coil loading map modification calculation.\n"
          "To make an actual engine configuration modification, do use the engine management tuning "
          "functions."},
         {20001,
          "When the coil load map calculation is done, look at the max RPM allowed for each "
          "alimentation tension in the verticale scale of the coil load map to verify that this coil "
          "is suitable for the engine use  (it is not recommended to reach the limits values given "
          "below):\n"
          "STATIC IGNITION:\n"
          "The coil load angle must be below 720°.\n"
          "LOST SPARK IGNITION:\n"
          "The coil load angle must be below 360°.\n"
          "DISTRIBUTED IGNITION:\n"
          "The coil load angle must be below 720°/engine cylinder #."},
         {20100,
          "Select the target of the engine delereration cutoff:\n"
          " - On injection (no more injections)\n"
          " - On ignition (no more sparks)\n"
          " - Both injection and ignition (no sparks no injections)\n"
          " - No cutoff (engine keeps on running at release accelerator pedal)"},
     },
     {
         {1004, 1078, "Ignition configuration to use for coil load calculation"},
         {1004, 1085, "Ignition coil loading times / alimentation tensions"},
         {1011, 1086, "Engine deceleration cutoff selection"},
         {1011, 1089, "Configuration note"},
     }},
};

// Finds the text that a dialog template gives to one control, or to the window itself for
// kWholeWindow, by walking the dialog's list until the ids match. The result separates two cases
// that a plain string would mix up: nullopt means that no such control is in the list, an empty
// string means that the control is there without a text. The expected text in the argument is not
// read here; the caller compares it.
std::optional<std::string> ControlText(const std::string& plugin, const DialogText& expected) {
    // The list is fetched anew for each expected row, so the four VlyMis rows read dialog 1004
    // twice and dialog 1011 twice. That keeps the rows independent of each other and of their
    // order. An empty list skips the body and ends in nullopt.
    for (const TemplateControl& control : PluginDialog(plugin, expected.dialog)) {
        // The first match wins: if two controls of a dialog shared an id, the text of the later
        // one would never be compared. A row is therefore only meaningful for an id that is unique
        // in its dialog. The returned optional holds a string of its own, so it stays valid after
        // the list is gone. For {1011, 1115} in VlxGea, the walk passes 1114 with "Up shift" and
        // any other id, and returns the text of 1115.
        if (control.id == expected.control) return control.state.text;
    }
    // Reached when no id matched. Since the caller compares with an optional that holds a value,
    // this result never equals an expected text, not even an empty one, and a missing control
    // shows up as a failure rather than passing unnoticed.
    return std::nullopt;
}

// Walks kTexts, leaves out the plug-ins that the build doesn't have, and checks three lists for
// each of the others: the shared strings, its own strings, and its dialog texts. The check runs in
// one direction, from the expectations to the plug-in: a string or control that a plug-in has but
// no row names is not reported, and neither is a sampled plug-in without a row in kTexts. A new
// plug-in is covered here only once it has its row.
TEST(Texts, EachPluginShowsItsOwn) {
    // Those that the build has: each comes with its sample.
    const NameList built = SampledPlugins();
    // Counts the plug-ins that were really compared, not the texts. Without it a run in which
    // every row was skipped would look the same as a run in which every text was right.
    size_t checked = 0;
    // The binding is by position, so the names must stay in the order of the members of
    // PluginTexts. Taking the row by reference avoids copying its two vectors, which for VlxGea or
    // VlxXcan hold many entries.
    for (const auto& [plugin, strings, dialogs] : kTexts) {
        // A row whose plug-in has no sample is passed over without a failure, so the same table
        // serves builds with different sets of plug-ins. This must come before the count and the
        // lookups: the count would otherwise include plug-ins that were not checked, and the
        // lookups would ask for texts of a plug-in that isn't there.
        if (std::ranges::find(built, plugin) == built.end()) continue;
        // Only rows that got past the skip are counted. In a build that has VlyMis alone, twelve
        // of the thirteen rows are skipped and the count ends at 1.
        ++checked;
        // One check for both string lists, so that shared and own strings are held to the same
        // standard and report alike. It captures the name because StringText doesn't carry it. The
        // capture copies just the pointer to the literal, which outlives the loop. Capturing a
        // name from a structured binding needs C++20, as do the ranges calls around it.
        const auto expectString = [plugin](const StringText& expected) {
            // The expected text is wrapped in an optional string so that the contents are
            // compared, not the addresses of two character arrays, and so that a string which the
            // plug-in lacks differs from one that is empty. EXPECT rather than ASSERT lets the run
            // go on after a mismatch, so a single run lists all the wrong texts. The message adds
            // the plug-in and the number, without which a failure couldn't be traced to its row,
            // as all rows share this one line.
            EXPECT_EQ(PluginString(plugin, expected.id), std::optional<std::string>(expected.text))
                << plugin << " string " << expected.id;
        };
        // The shared texts are asked of each plug-in separately, because each one has to supply
        // them itself under these numbers. An entry belongs in kEveryPlugin only if every plug-in
        // in kTexts has it with the same wording; one exception fails here in any build that
        // includes that plug-in.
        std::ranges::for_each(kEveryPlugin, expectString);
        // Comes on top of the shared list, not in place of it. VlyMis, for example, is asked for
        // the nine shared strings and then for its own fourteen, so 23 lookups in all.
        std::ranges::for_each(strings, expectString);
        // A plain loop is enough here, since there is only one list of dialog texts and nothing
        // shared between plug-ins: the repeated report captions have to be listed for each
        // plug-in, because the dialog number differs.
        for (const DialogText& expected : dialogs) {
            // The same comparison as for the strings, with the lookup done by ControlText. A
            // missing control gives nullopt and a changed text gives another string, so the two
            // values that the failure prints tell which of the two happened. The message names the
            // dialog and the control, for the text alone may not identify the row: in VlxGea,
            // "Gearbox management" is both the caption of dialog 1015 and the text of its control
            // 1071.
            EXPECT_EQ(ControlText(plugin, expected), std::optional<std::string>(expected.text))
                << plugin << " dialog " << expected.dialog << ", control " << expected.control;
        }
    }
    // Fails when no row matched a sampled plug-in, for instance because the list of samples came
    // back empty or its names are spelled differently from those in kTexts. Every comparison above
    // would then have been skipped and the test would pass without having looked at a single text.
    // One match is enough to satisfy it, so it doesn't notice that a particular plug-in was left
    // out.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tarvic::standin
