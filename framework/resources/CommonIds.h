// String ids that mean the same in every plug-in. The resource compiler reads this file too.
#pragma once

// Texts in Common.rc.
#define IDS_INTEGER_EXPECTED 16000
#define IDS_HOST_UNKNOWN_ERROR 17000
#define IDS_HOST_INTERNAL_ERROR 17001
#define IDS_HOST_DATA_ERROR 17002
#define IDS_HOST_TARGET_ERROR 17003
#define IDS_HOST_ACTION_ERROR 17004
#define IDS_HOST_RIGHTS_ERROR 17005
#define IDS_HOST_TRANSFER_ERROR 17006
#define IDS_TRANSMISSION_ERROR 17012
#define IDS_ACTION_ABORTED 17013

// Texts that each plug-in words for itself, if it needs them.
#define IDS_OTHER_ACTION_RUNNING 17010
#define IDS_CONNECTION_OFF 17011
#define IDS_MAJOR_ERROR 17014
#define IDS_FORMAT_UNKNOWN 17015
