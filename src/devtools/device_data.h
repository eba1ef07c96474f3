/*
 * Describes the device in plain public strings, filled on construction and turned into JSON on
 * request; later changes, such as a falling battery, do not reach an existing object, so a fresh
 * reading needs a new one.
 */
#pragma once

#include <string>

namespace resonel {

// A snapshot of the device, every value as text. What a desktop cannot tell reads "n/a".
struct DeviceData {
  // Fills every field, so no separate loading step is needed before ToString.
  DeviceData();

  // A JSON object keyed by the names of the fields.
  std::string ToString() const;

  // Flags and numbers are text here too: a field that says no is still a non-empty string, so
  // compare its spelling. The fields can be written to, and ToString gives whatever they hold when
  // it is called.
  std::string batteryLevel, batteryStatus, copyTextureSupport, deviceModel, deviceName, deviceType,
      deviceUniqueIdentifier, graphicsDeviceID, graphicsDeviceName, graphicsDeviceType, graphicsDeviceVendor,
      graphicsDeviceVendorID, graphicsDeviceVersion, graphicsMemorySize, graphicsMultiThreaded,
      graphicsShaderLevel, graphicsUVStartsAtTop, hasDynamicUniformArrayIndexingInFragmentShaders,
      hasHiddenSurfaceRemovalOnGPU, maxCubemapSize, maxTextureSize, npotSupport, operatingSystem,
      operatingSystemFamily, processorCount, processorFrequency, processorType, supportedRenderTargetCount,
      supports2DArrayTextures, supports32bitsIndexBuffer, supports3DRenderTextures, supports3DTextures,
      supportsAccelerometer, supportsAsyncCompute, supportsAsyncGPUReadback, supportsAudio,
      supportsComputeShaders, supportsCubemapArrayTextures, supportsGyroscope, supportsHardwareQuadTopology,
      supportsInstancing, supportsLocationService, supportsMipStreaming, supportsMotionVectors,
      supportsMultisampleAutoResolve, supportsMultisampledTextures, supportsRawShadowDepthSampling,
      supportsSeparatedRenderTargetsBlend, supportsShadows, supportsSparseTextures,
      supportsTextureWrapMirrorOnce, supportsVibration, systemMemorySize, unsupportedIdentifier,
      usesReversedZBuffer;
};

}  // namespace resonel
