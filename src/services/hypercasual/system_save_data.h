#pragma once

#include <string>
#include <vector>

class JsonReader;

namespace Tavix::HyperCasual {

/// All that the service layer remembers across launches. The field names are the keys of the stored JSON.
struct SystemSaveData {
  double totalPlayTime = 0;  ///< Real seconds over all launches, without ads.
  bool vibrationEnabled = true;
  bool soundEnabled = true;  ///< Only carried along: the game's sound switch has a key of its own.
  bool testGroupAssigned = false;
  bool reviewRequested = false;
  std::vector<std::string> testGroupValues;  ///< By test index.

  float urpDpi = 0;  ///< The rendering density in use.
  int msaa = 1;
  bool shadowCascadeEnabled = false;

  std::string firstOpenTime;  ///< Never read back.
  std::string userData;       ///< The game's own record, as JSON text.

  // The measurement and the setting at the last re-tune of the resolution.
  float prevFps = 0;
  float prevUrpDpi = 0;
  int prevMsaa = 0;
  bool prevShadowCascadeEnabled = false;
  float dFpsPerReso = 0;  ///< The smoothed slope of frame rate over quality score.

  SystemSaveData() = default;
  SystemSaveData(float defaultUrpDpi, bool shadowCascaded);

  /// Repairs a sample count or a density of zero.
  void Verify(float defaultUrpDpi);

  void Read(const JsonReader& json);
  std::string ToJson() const;
};

}  // namespace Tavix::HyperCasual
