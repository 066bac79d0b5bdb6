#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

/// Keeps the log's lines while its object is active, which is in debug mode, for a tester to copy.
/// It deactivates its object when created.
class LogSaverAndSender : public Component {
public:
    static inline Ref<LogSaverAndSender> instance;

    /// Exported by number.
    enum class LogType { Error, Assert, Warning, Log, Exception };
    struct Logs {
        std::string condition, stackTrace;
        LogType type;
        std::string dateTime;
    };

    void CopyLogsToClipboard();
    /// As JSON.
    std::string GetLogsAsString() const;
    void LogCallback(std::string_view condition, std::string_view stackTrace, LogType type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Logs> logInfoList;
};

}  // namespace vantoro
