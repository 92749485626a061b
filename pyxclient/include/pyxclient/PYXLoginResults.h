// Result codes of the user login beyond those of PYXResults.h.
#ifndef PYXLOGINRESULTS_H
#define PYXLOGINRESULTS_H

namespace PYXResult {

// The user's stored record is damaged: it is kept as it is and the login refused.
inline constexpr int UserRecordDamaged = -29;

} // namespace PYXResult

#endif // PYXLOGINRESULTS_H
