/*
 * Add queues missing rasters, and Advance has them made in the background one by one, storing each
 * result in its sprite during a later call.
 */
#include "engine/ui/sprite_queue.h"

#include "engine/core/background.h"

void SpriteQueue::Add(const Sprite& sprite, float scale) {
  const Order order{sprite.shared_from_this(), sprite.ScaleOfRasterFor(scale)};
  if (!order.IsFilled() && std::ranges::find(orders, order) == orders.end()) orders.push_back(order);
}

SharedTexture SpriteQueue::Advance() {
  if (work && !work->IsDone()) return nullptr;

  SharedTexture finished;
  if (work) {
    // A frame that could not wait may have made the same pixels meanwhile.
    if (!orders.front().IsFilled()) finished = orders.front().sprite->rasters.emplace_back(work->Result()).texture;
    // The order stays at the front while its work runs, so that Add still finds it there.
    orders.pop_front();
    work.reset();
  }
  while (!orders.empty() && orders.front().IsFilled()) orders.pop_front();
  if (!orders.empty()) {
    work = Background::Run([order = orders.front()] { return order.sprite->MakeRaster(order.rasterScale); });
  }
  return finished;
}
