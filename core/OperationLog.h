#pragma once
// The operator log (操作流程): one line per change, written inside the
// caller's transaction so that the change and its line stand or fall together.

#include <QString>

namespace core {

class OperationLog {
public:
    // The action keeps at most 100 GBK bytes, never half a character; the detail is never cut.
    static void Write(const QString &action, const QString &detail);
};

} // namespace core
