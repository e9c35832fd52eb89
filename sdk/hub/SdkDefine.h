#pragma once

#include <string>
#include <string_view>

namespace Sdk {

/// The SDK layer's shared constants.
struct SdkDefine {
    static constexpr std::string_view AdsClassName = "com.lumacor.ad.AdsManagerTemplate";
    static constexpr std::string_view ReportClassName = "com.lumacor.common.BaseActivityHelper";
    /// XXTEA key of the SDK's enciphered files (8 ASCII letters). A setting so that a build can
    /// change it; the default must stay, or files written by earlier versions cannot be read.
    static constexpr std::string_view DefaultFileKey = "KarnLowe";
    static inline std::string FileKey{DefaultFileKey};
    /// Online parameter that selects the test domains.
    static constexpr std::string_view DParam = "NetDType";

    /// Rating-prompt versions the platform reports.
    struct EvaluateDefine {
        static constexpr std::string_view EvaluateType0 = "0";
        static constexpr std::string_view EvaluateType1 = "1";
        static constexpr std::string_view EvaluateType2p1 = "2.1";
        static constexpr std::string_view EvaluateType2p4 = "2.4";
        static constexpr std::string_view EvaluateType2p5 = "2.5";
        static constexpr std::string_view EvaluateType2p51 = "2.51";
        static constexpr std::string_view EvaluateType3p4 = "3.4";
        static constexpr std::string_view EvaluateType3p5 = "3.5";
    };
};

} // namespace Sdk
