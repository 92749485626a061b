// Included ahead of every test file. Qt Test's QTRY_ macros give up after 5 s by default,
// which a loaded two-processor machine can exceed; a condition that holds ends the wait at once.
#ifndef TESTTIMEOUTS_H
#define TESTTIMEOUTS_H

#include <QtTest/qtestcase.h>

#define ZUL_TRY_TIMEOUT 60000
// PYXSim_Flush() returns once the simulated library has delivered everything; the limit only
// ends a library that never settles.
#define ZUL_FLUSH_TIMEOUT 60000
// Seconds a waiting script step of a started zul tries before it logs its timeout
// (ZUL_TEST_STEP_SECONDS); the step ends at once when its condition holds.
#define ZUL_STEP_SECONDS 120
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ZUL_TRY_TIMEOUT)
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, ZUL_TRY_TIMEOUT)

#endif // TESTTIMEOUTS_H
