/*
 * Reads the property catalogue from a data asset and looks entries up by id or position. The
 * pointers it hands out lead into the table's own vector, so they hold only as long as the table
 * does.
 */
#include "interface/real_estate_table.h"

#include <algorithm>

#include "engine/assets/assets.h"

void PropertyData::Read(const JsonReader& json) {
  json.Read("id", id);
  json.Read("price", price);
  json.Read("rentPerCycle", rentPerCycle);
  json.Read("imagePath", imagePath);
  // Later sums and counts rely on this: CountUp, for one, takes no negative amounts.
  if (price < 0 || rentPerCycle < 0) json.Fail("a price and a rent that are not negative");
}

std::shared_ptr<const RealEstateTable> RealEstateTable::Load(std::string_view name) {
  return Assets::LoadData<RealEstateTable>(std::string("RealEstateTables/").append(name));
}

const PropertyData* RealEstateTable::GetProperty(int id) const {
  const auto found = std::ranges::find(properties, id, &PropertyData::id);
  return found != properties.end() ? &*found : nullptr;
}

const PropertyData* RealEstateTable::GetPropertyByIndex(int index) const {
  return index >= 0 && index < PropertyCount() ? &properties[index] : nullptr;
}

void RealEstateTable::Read(const JsonReader& json) { json.Read("properties", properties); }
