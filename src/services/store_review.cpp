/*
 * Runs the store's review request as a coroutine in two stages, first obtaining a flow and then
 * launching it, and checks once a frame whether each is done. CoRequestReview wraps this so that
 * onComplete follows success, a reported error and a thrown std::exception alike.
 */
#include "services/store_review.h"

#include "services/sdk/outside_services.h"

namespace Tavix {

Routine StoreReview::CoRequestReview(std::function<void()> onComplete) {
  try {
    co_await CoRequestReviewImpl();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  // Outside the try block, so an exception from the callback itself is not caught here.
  if (onComplete) onComplete();
}

void StoreReview::RequestReview(Component& coroutineRunner, std::function<void()> onComplete) {
  coroutineRunner.StartRoutine(CoRequestReview(std::move(onComplete)));
}

Routine StoreReview::CoRequestReviewImpl() {
  // Kept in the coroutine's frame, so the SDK object outlives the waits below.
  const std::shared_ptr<ReviewSdk> sdk = OutsideServices::Connected().review;

  const Pending<ReviewSdk::Outcome> request = sdk->RequestReviewFlow();
  while (!request.IsDone()) co_await NextFrame();
  Log::Info("CoAndroidReview: RequestReviewFlow()");
  if (request.Result().error) {
    Log::Error("RequestReviewFlow Error: {}", *request.Result().error);
    co_return;
  }

  const Pending<ReviewSdk::Outcome> launch = sdk->LaunchReviewFlow(request.Result().flow);
  Log::Info("CoAndroidReview: LauncheReviewFlow()");
  while (!launch.IsDone()) co_await NextFrame();
  if (launch.Result().error) Log::Error("LaunchReviewFlow Error: {}", *launch.Result().error);
  Log::Info("CoAndroidReview end : {}", launch.Result().error.value_or("NoError"));
}

}  // namespace Tavix
