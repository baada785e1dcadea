#pragma once

// True when this process's token is in the Administrators group, as CheckTokenMembership
// sees it (a filtered token of an administrator is not).
bool IsAdministrator();

// True when the stand-in's StandardUser value is set to a non-zero number.
bool SimulatesStandardUser();

// Whether the machine-wide variables may be written and removed: by an administrator, unless
// the prefix is set up to act as a user without administrator rights.
bool MayWriteMachineVariables();
