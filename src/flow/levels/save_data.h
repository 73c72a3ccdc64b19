#pragma once

#include <string>

class JsonReader;

/// The game's own save record, kept as JSON inside the service layer's.
struct SaveData {
  int levelIndex = 0;  ///< The level number reached, counted from 1. 0 means no progress.

  void Read(const JsonReader& json);
  std::string ToJson() const;
};
