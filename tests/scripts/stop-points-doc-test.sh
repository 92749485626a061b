#!/bin/bash
# check-stop-points-doc.cmake finds a stop point however the sources hand it to the hook (a
# literal, a parameter, a constant, a local), and fails on one it cannot trace.
# Usage: stop-points-doc-test.sh CMAKE SCRIPT
set -eu
cmake=$1
script=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/stop-points-doc-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A small tree: each point reaches the hook another way.
make_tree() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/restore" "$tmp/tree/docs"
    cat >"$tmp/tree/restore/quillon.h" <<'END'
enum ExitCode {
    Restored = 0,
};
END
    cat >"$tmp/tree/restore/job.h" <<'END'
class Job
{
    static void testPoint(const QString &point);
    static bool write(int folder, const QString &point = QString());
};
END
    cat >"$tmp/tree/restore/job.cpp" <<'END'
namespace {
const QString kSealed = QStringLiteral("sealed");
}

void Job::testPoint(const QString &point)
{
    if (qEnvironmentVariable("QUILLON_TEST_KILL_AT") == point)
        std::raise(SIGKILL);
    if (qEnvironmentVariable("QUILLON_TEST_STOP_AT") == point)
        std::raise(SIGSTOP);
}

bool Job::write(int folder, const QString &point)
{
    if (!point.isEmpty())
        testPoint(point);
    return folder > 0;
}

void Job::run()
{
    testPoint(QStringLiteral("literal"));
    testPoint(QStringLiteral("step:%1").arg(m_step));
    write(1, QStringLiteral("through-parameter"));
    write(2);
    testPoint(kSealed);
    const QString local = QStringLiteral("local");
    testPoint(local);
    if (qEnvironmentVariable("QUILLON_TEST_STOP_AT") == QLatin1String("compared"))
        raise(SIGSTOP);
}
END
    {
        echo '| point | where |'
        for p in literal step:N through-parameter sealed local compared; do
            echo "| \`$p\` | somewhere |"
        done
        echo '| 0 | restored |'
    } >"$tmp/tree/docs/test-hooks.md"
}

check() {
    "$cmake" -DROOT="$tmp/tree" -DMIN_POINTS=6 -P "$script" >"$tmp/out" 2>&1
}

make_tree
check || fail "a tree with every point documented is refused: $(cat "$tmp/out")"

# Each point's row taken out: the check names that point.
for p in literal step:N through-parameter sealed local compared; do
    make_tree
    grep -v "^| \`$p\` |" "$tmp/tree/docs/test-hooks.md" >"$tmp/doc"
    mv "$tmp/doc" "$tmp/tree/docs/test-hooks.md"
    ! check || fail "the row of $p taken out, the check passes"
    grep -q "stop point $p has no row" "$tmp/out" || fail "the row of $p taken out, not named: $(cat "$tmp/out")"
done

# What the check cannot follow fails it, named: a point chosen at run time, a member, a
# hook read into a variable, a call that passes no point where no default is given.
while IFS='|' read -r from to expected; do
    make_tree
    sed -i "s|$from|$to|" "$tmp"/tree/restore/*
    ! check || fail "with $to the check passes"
    grep -qF "$expected" "$tmp/out" || fail "with $to, the check does not say \"$expected\": $(cat "$tmp/out")"
done <<'END'
testPoint(QStringLiteral("literal"));|testPoint(m_step > 1 ? QStringLiteral("a") : QStringLiteral("b"));|cannot be traced to a literal
testPoint(local);|testPoint(m_point);|`m_point` (restore/job.cpp:28) cannot be traced to its value
qEnvironmentVariable("QUILLON_TEST_STOP_AT") == QLatin1String|stopAt(qEnvironmentVariable("QUILLON_TEST_STOP_AT")) == QLatin1String|QUILLON_TEST_STOP_AT is read at restore/job.cpp:29
const QString \&point = QString()|const QString \&point|the call of write at restore/job.cpp:25 passes no point
END
echo "every way of handing a point on is traced"
