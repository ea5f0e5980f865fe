#pragma once
// Everything of the task layer, for game code that uses most of it.
#include "engine/async/AsyncOperationTask.h"
#include "engine/async/AsyncReactiveProperty.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/UnobservedFaults.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
