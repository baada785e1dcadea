/*
 * Decides whether machine-wide variables may be changed. That needs membership of Administrators
 * and a StandardUser setting that is off.
 */
#include "MachineWriteRights.h"

#include "StandInSettings.h"

#include <windows.h>

bool IsAdministrator() {
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof(sid);
    if (!CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, sid, &size)) return false;
    BOOL member = FALSE;
    // A null token means the calling thread's effective token; if either call fails, the caller
    // counts as not an administrator.
    return CheckTokenMembership(nullptr, sid, &member) && member;
}

bool SimulatesStandardUser() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue,
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    // A missing key or value, or one not stored as a DWORD, counts as off.
    return status == ERROR_SUCCESS && value != 0;
}

bool MayWriteMachineVariables() {
    return IsAdministrator() && !SimulatesStandardUser();
}
