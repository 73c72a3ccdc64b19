/*
 * Implements the ad, analytics, attribution and review interfaces with public fields in place of a
 * network. A test keeps a reference to the object, sets its switches, lets the service call it,
 * and then reads what was recorded or calls a stored callback to play the outside world. The
 * fields have no locks, so a test that answers from another thread must join it before reading
 * them.
 */
#pragma once

// Outside services that record what they are told, and fail, hang or answer late as a test wishes.

#include <map>
#include <stdexcept>
#include <vector>

#include "services/sdk/outside_services.h"

struct ScriptedAds : Tavix::AdSdk {
  using AdFormat = Tavix::AdFormat;

  // Independent of Initialize, which does not set it; a test clears it to keep the service
  // waiting.
  bool isInitialized = true;
  bool isReady = true;
  bool throws = false;
  std::string country = "US";
  // The callbacks for each format, through which a test reports what happened to an ad.
  // Subscribing again replaces them.
  std::map<AdFormat, Tavix::AdNotices> notices;
  std::map<AdFormat, int> loads, shows;
  bool isBannerHidden = false;

  void Initialize() override { ThrowIfAsked(); }
  bool IsInitialized() const override { return isInitialized; }
  std::string CountryCode() const override { return country; }
  void Subscribe(AdFormat format, Tavix::AdNotices given) override { notices[format] = std::move(given); }
  void Load(AdFormat format, std::string_view) override {
    // Counted before the throw, so a failed load is included. Show below throws first, so its
    // count holds just the shows that went through.
    ++loads[format];
    ThrowIfAsked();
  }
  bool IsReady(AdFormat, std::string_view) const override { return isReady; }
  void Show(AdFormat format, std::string_view, std::string_view) override {
    ThrowIfAsked();
    ++shows[format];
  }
  void CreateBanner(std::string_view, Tavix::BannerPosition) override {}
  void SetBannerBackgroundColor(std::string_view, Color) override {}
  void ShowBanner(std::string_view) override { ++shows[AdFormat::Banner]; }
  // Stays true once set; ShowBanner counts a show but does not reset it.
  void HideBanner(std::string_view) override { isBannerHidden = true; }
  void ShowMediationDebugger() override {}
  void ShowCreativeDebugger() override {}

  void ThrowIfAsked() const {
    if (throws) throw std::runtime_error("ads are down");
  }
};

struct ScriptedAnalytics : Tavix::AnalyticsSdk {
  struct Event {
    std::string name;
    std::map<std::string, decltype(Parameter::value)> parameters;

    // Works for parameters sent as double. An int64 one, such as success, makes std::get throw,
    // and an absent key makes at() throw.
    double Number(const std::string& key) const { return std::get<double>(parameters.at(key)); }
    const std::string& Text(const std::string& key) const { return std::get<std::string>(parameters.at(key)); }
  };

  bool answersAtOnce = true;
  bool throws = false;
  // Empty until CheckDependencies is called, which tells a test whether the check was made at all.
  std::function<void(const Status&)> answer;
  std::vector<Event> events;  ///< Also those at which it threw.
  std::map<std::string, std::string> properties;

  void CheckDependencies(std::function<void(const Status&)> onComplete) override {
    answer = std::move(onComplete);
    // Runs the callback before CheckDependencies returns, so callers must cope with an answer that
    // comes within their own call.
    if (answersAtOnce) answer({true, "Available"});
  }
  void LogEvent(std::string_view name) override { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::span<const Parameter> parameters) override {
    // The event is stored before the throw, and its name is copied because the view need not
    // outlive the call. If a parameter name occurs twice, the later value wins.
    Event& event = events.emplace_back(Event{std::string(name)});
    for (const Parameter& parameter : parameters) event.parameters[parameter.name] = parameter.value;
    if (throws) throw std::runtime_error("analytics are down");
  }
  void SetUserProperty(std::string_view key, std::string_view value) override { properties[std::string(key)] = value; }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const Event& event : events) names.push_back(event.name);
    return names;
  }
};

struct ScriptedAttribution : Tavix::AttributionSdk {
  Config config;
  std::vector<Tavix::AdRevenue> revenues;

  // Only keeps the config; a test calls its onAttributionChanged to deliver an attribution.
  void Start(Config given) override { config = std::move(given); }
  // Drops the callback, so this question is left unanswered.
  void GetAttribution(Callback) override {}
  std::string AdRevenueSource() const override { return "scripted"; }
  void TrackAdRevenue(std::string_view, const Tavix::AdRevenue& ad, std::string_view) override {
    revenues.push_back(ad);
  }
  void TrackEvent(const Event&) override {}
};

struct ScriptedReview : Tavix::ReviewSdk {
  // Nothing here completes either of them, so a review flow hangs until the test settles the one
  // it is waiting for.
  Pending<Outcome> request, launch;
  std::vector<std::string> launchedFlows;

  Pending<Outcome> RequestReviewFlow() override { return request; }
  Pending<Outcome> LaunchReviewFlow(const std::string& flow) override {
    launchedFlows.push_back(flow);
    return launch;
  }
};
