#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class JsonReader;

/// One property of the catalogue.
struct PropertyData {
  int id = 0;                ///< What the saved owned list holds.
  int64_t price = 0;         ///< Coins.
  int64_t rentPerCycle = 0;  ///< Coins added to every deposit while it is owned.
  std::string imagePath;     ///< The picture's load path, without an ending.

  void Read(const JsonReader& json);
};

/// The properties for sale, in the order of their tiles. A data asset under "RealEstateTables/".
struct RealEstateTable {
  std::vector<PropertyData> properties;

  static std::shared_ptr<const RealEstateTable> Load(std::string_view name);
  static std::shared_ptr<const RealEstateTable> LoadDefault() { return Load("0"); }

  int PropertyCount() const { return static_cast<int>(properties.size()); }
  const PropertyData* GetProperty(int id) const;            ///< The first with that id; null when there is none.
  const PropertyData* GetPropertyByIndex(int index) const;  ///< Null outside the table.
  std::span<const PropertyData> GetAllProperties() const { return properties; }

  void Read(const JsonReader& json);
};
