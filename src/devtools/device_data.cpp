/*
 * Takes one snapshot of the machine and its graphics driver and writes it out as a flat JSON
 * object of strings. The constructor does all the reading and turns each answer to text through
 * the Text overloads; ToString only lists the stored fields and asks the system nothing. Some
 * values are read, some are fixed, and some are marked as unknown. A new field needs three edits:
 * its declaration, its assignment in the constructor and its entry in ToString.
 */
#include "devtools/device_data.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/render/graphics_info.h"
#include "platform/json/json.h"
#include "platform/system/system_info.h"

namespace resonel {
namespace {

// Serves both for an empty optional and for fields that have no source in the constructor.
constexpr char kUnknown[] = "n/a";
// Decimal megabytes: 8,000,000,000 bytes become 8000, where a divisor of 1,048,576 would give
// about 7629.
constexpr int64_t kBytesInMegabyte = 1000000;

// For a bool this plain function wins over the templates, so flags go through Spelled. An int
// still picks the template below, which needs no conversion.
std::string Text(bool flag) { return Spelled(flag); }

template <typename T>
std::string Text(const T& value) {
  return fmt::to_string(value);
}

// More specialised than the template above, so optionals come here. The other overloads must stay
// above it: for built-in and std types the inner call sees only what is declared before this
// point.
template <typename T>
std::string Text(const std::optional<T>& value) {
  // An optional holding 8 gives "8", an empty one "n/a"; an optional bool is spelled like a plain
  // one.
  return value ? Text(*value) : kUnknown;
}

}  // namespace

// A fixed answer is what OpenGL ES 3.0 and this renderer make certain.
DeviceData::DeviceData() {
  // Both sources are read once, up front, so the fields taken from one of them belong to the same
  // reading.
  const platform::SystemInfo system = platform::SystemInfo::Read();
  const render::GraphicsInfo graphics = render::GraphicsInfo::Read();

  batteryLevel = Text(system.battery_level);
  batteryStatus = Text(system.battery_status);
  // The name is given without its prefix, since OpenGL ES has this extension as both
  // GL_EXT_copy_image and GL_OES_copy_image.
  copyTextureSupport = graphics.Has("_copy_image") ? "Basic" : "None";
  deviceModel = Text(system.model);
  deviceName = Text(system.host_name);
  deviceType = "Desktop";
  deviceUniqueIdentifier = Text(system.identifier);
  graphicsDeviceID = Text(system.graphics_device_id);
  graphicsDeviceName = graphics.device;
  graphicsDeviceType = "OpenGLES3";
  graphicsDeviceVendor = graphics.vendor;
  graphicsDeviceVendorID = Text(system.graphics_vendor_id);
  graphicsDeviceVersion = graphics.version;
  // OpenGL ES has no standard query for the amount of video memory.
  graphicsMemorySize = kUnknown;
  graphicsMultiThreaded = Text(false);
  graphicsShaderLevel = Text(graphics.level);
  // OpenGL counts texture coordinates from the bottom row up.
  graphicsUVStartsAtTop = Text(false);
  hasDynamicUniformArrayIndexingInFragmentShaders = Text(true);
  hasHiddenSurfaceRemovalOnGPU = kUnknown;
  maxCubemapSize = Text(graphics.largest_cube_map);
  maxTextureSize = Text(graphics.largest_texture);
  // Textures whose sides are not powers of two may use mipmaps and repeat in core OpenGL ES 3.0.
  npotSupport = "Full";
  operatingSystem = Text(system.operating_system);
  operatingSystemFamily = "Linux";
  processorCount = Text(system.processor_count);
  processorFrequency = Text(system.processor_megahertz);
  processorType = Text(system.processor);
  supportedRenderTargetCount = Text(graphics.render_targets);
  // Array textures, 32 bit indices and 3D textures, also as render targets, are core in OpenGL ES
  // 3.0, so no extension is looked up for them.
  supports2DArrayTextures = Text(true);
  supports32bitsIndexBuffer = Text(true);
  supports3DRenderTextures = Text(true);
  supports3DTextures = Text(true);
  supportsAccelerometer = kUnknown;
  supportsAsyncCompute = Text(false);
  // Pixel buffer objects and fences, both in OpenGL ES 3.0, let a readback finish later without a
  // stall.
  supportsAsyncGPUReadback = Text(true);
  supportsAudio = Text(system.has_sound_card);
  // Compute shaders came with OpenGL ES 3.1. The level is compared as the major version times ten
  // plus the minor one, so 30 fails and 31 passes.
  supportsComputeShaders = Text(graphics.level >= 31);
  // Cube map arrays entered the core in 3.2, hence the higher bound.
  supportsCubemapArrayTextures = Text(graphics.level >= 32);
  supportsGyroscope = kUnknown;
  // OpenGL ES has no quad among its drawing primitives.
  supportsHardwareQuadTopology = Text(false);
  supportsInstancing = Text(true);
  supportsLocationService = kUnknown;
  supportsMipStreaming = kUnknown;
  supportsMotionVectors = kUnknown;
  // With such an extension the driver resolves the samples into the texture itself, with no
  // separate blit.
  supportsMultisampleAutoResolve = Text(graphics.Has("_multisampled_render_to_texture"));
  supportsMultisampledTextures = Text(graphics.level >= 31);
  supportsRawShadowDepthSampling = Text(true);
  // Blend settings for each colour target are likewise core from 3.2.
  supportsSeparatedRenderTargetsBlend = Text(graphics.level >= 32);
  supportsShadows = Text(true);
  supportsSparseTextures = Text(graphics.Has("_sparse_texture"));
  // Mirroring once and then clamping is not in core OpenGL ES, so the answer hangs on the
  // extension.
  supportsTextureWrapMirrorOnce = Text(graphics.Has("_texture_mirror_clamp_to_edge"));
  supportsVibration = kUnknown;
  systemMemorySize = Text(platform::SystemMemoryBytes() / kBytesInMegabyte);
  unsupportedIdentifier = kUnknown;
  usesReversedZBuffer = Text(false);
}

std::string DeviceData::ToString() const {
  // Each key repeats its field's name by hand, so a renamed field needs its key changed too.
  // Values are strings, so a number such as 8 comes out in quotes.
  const platform::Json fields = platform::Json::Object{
      {"batteryLevel", batteryLevel},
      {"batteryStatus", batteryStatus},
      {"copyTextureSupport", copyTextureSupport},
      {"deviceModel", deviceModel},
      {"deviceName", deviceName},
      {"deviceType", deviceType},
      {"deviceUniqueIdentifier", deviceUniqueIdentifier},
      {"graphicsDeviceID", graphicsDeviceID},
      {"graphicsDeviceName", graphicsDeviceName},
      {"graphicsDeviceType", graphicsDeviceType},
      {"graphicsDeviceVendor", graphicsDeviceVendor},
      {"graphicsDeviceVendorID", graphicsDeviceVendorID},
      {"graphicsDeviceVersion", graphicsDeviceVersion},
      {"graphicsMemorySize", graphicsMemorySize},
      {"graphicsMultiThreaded", graphicsMultiThreaded},
      {"graphicsShaderLevel", graphicsShaderLevel},
      {"graphicsUVStartsAtTop", graphicsUVStartsAtTop},
      {"hasDynamicUniformArrayIndexingInFragmentShaders", hasDynamicUniformArrayIndexingInFragmentShaders},
      {"hasHiddenSurfaceRemovalOnGPU", hasHiddenSurfaceRemovalOnGPU},
      {"maxCubemapSize", maxCubemapSize},
      {"maxTextureSize", maxTextureSize},
      {"npotSupport", npotSupport},
      {"operatingSystem", operatingSystem},
      {"operatingSystemFamily", operatingSystemFamily},
      {"processorCount", processorCount},
      {"processorFrequency", processorFrequency},
      {"processorType", processorType},
      {"supportedRenderTargetCount", supportedRenderTargetCount},
      {"supports2DArrayTextures", supports2DArrayTextures},
      {"supports32bitsIndexBuffer", supports32bitsIndexBuffer},
      {"supports3DRenderTextures", supports3DRenderTextures},
      {"supports3DTextures", supports3DTextures},
      {"supportsAccelerometer", supportsAccelerometer},
      {"supportsAsyncCompute", supportsAsyncCompute},
      {"supportsAsyncGPUReadback", supportsAsyncGPUReadback},
      {"supportsAudio", supportsAudio},
      {"supportsComputeShaders", supportsComputeShaders},
      {"supportsCubemapArrayTextures", supportsCubemapArrayTextures},
      {"supportsGyroscope", supportsGyroscope},
      {"supportsHardwareQuadTopology", supportsHardwareQuadTopology},
      {"supportsInstancing", supportsInstancing},
      {"supportsLocationService", supportsLocationService},
      {"supportsMipStreaming", supportsMipStreaming},
      {"supportsMotionVectors", supportsMotionVectors},
      {"supportsMultisampleAutoResolve", supportsMultisampleAutoResolve},
      {"supportsMultisampledTextures", supportsMultisampledTextures},
      {"supportsRawShadowDepthSampling", supportsRawShadowDepthSampling},
      {"supportsSeparatedRenderTargetsBlend", supportsSeparatedRenderTargetsBlend},
      {"supportsShadows", supportsShadows},
      {"supportsSparseTextures", supportsSparseTextures},
      {"supportsTextureWrapMirrorOnce", supportsTextureWrapMirrorOnce},
      {"supportsVibration", supportsVibration},
      {"systemMemorySize", systemMemorySize},
      {"unsupportedIdentifier", unsupportedIdentifier},
      {"usesReversedZBuffer", usesReversedZBuffer},
  };
  return fields.Dump();
}

}  // namespace resonel
