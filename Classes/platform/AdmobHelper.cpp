/*
 * Carries advertisement requests to the Java activity class and passes its callbacks on to the run
 * model. The banner flag is the only state kept here. A callback that arrives while there is no
 * model is dropped.
 */
#include "platform/AdmobHelper.h"

#include "model/MainModel.h"
#include "platform/JavaBridge.h"

bool AdmobHelper::isAdShowing = true;

void AdmobHelper::showAd() {
  // The flag follows only a call that reports success, so after a failure it still holds the last
  // known state.
  if (JavaBridge::call(kClassName, "showAd", "()V")) {
    isAdShowing = true;
  }
}

void AdmobHelper::hideAd() {
  if (JavaBridge::call(kClassName, "hideAd", "()V")) {
    isAdShowing = false;
  }
}

void AdmobHelper::preloadInterstitialAd() {
  JavaBridge::call(kClassName, "preloadInterstitialAd", "()V");
}

void AdmobHelper::showInterstitialAd() {
  JavaBridge::call(kClassName, "showInterstitialAd", "()V");
}

void AdmobHelper::onAdLoaded() {
  if (MainModel* model = MainModel::getInstance()) {
    model->onAdLoaded();
  }
}

void AdmobHelper::onAdFailedToLoad(int errorCode) {
  if (MainModel* model = MainModel::getInstance()) {
    model->onAdFailedToLoad(errorCode);
  }
}

void AdmobHelper::onAdOpened() {
  if (MainModel* model = MainModel::getInstance()) {
    model->onAdOpened();
  }
}

void AdmobHelper::onAdLeftApplication() {
  if (MainModel* model = MainModel::getInstance()) {
    model->onAdLeftApplication();
  }
}

void AdmobHelper::onAdClosed() {
  if (MainModel* model = MainModel::getInstance()) {
    model->onAdClosed();
  }
}
