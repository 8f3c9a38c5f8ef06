#include "model/MainModel.h"

#include <new>

namespace {

MainModel* gInstance = nullptr;

}  // namespace

MainModel* MainModel::getInstance() {
  if (gInstance == nullptr) {
    MainModel* model = new (std::nothrow) MainModel();
    if (model != nullptr && !model->setUp()) {
      delete model;
      model = nullptr;
    }
    gInstance = model;
  }
  return gInstance;
}

void MainModel::destroyInstance() {
  MainModel* model = gInstance;
  gInstance = nullptr;
  if (model != nullptr) {
    model->release();
  }
}

bool MainModel::setUp() {
  return Model::setUp();
}

const std::string& MainModel::getFolderPrefix() const {
  return folderPrefix_;
}

void MainModel::setFolderPrefix(const std::string& prefix) {
  folderPrefix_ = prefix;
}

void MainModel::loadDatas() {}
