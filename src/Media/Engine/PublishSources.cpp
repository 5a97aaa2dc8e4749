#include "Media/Engine/PublishSources.h"

extern "C" {
#include <libavdevice/version_major.h>
}

#include <QFile>
#include <QFontMetrics>
#include <QLibrary>
#include <QLinearGradient>
#include <QPainter>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

namespace rovane::media {
namespace {

using Steady = std::chrono::steady_clock;

constexpr double kToneFrequency = 440;
constexpr float kToneLevel = 0.2F;
/// The capture devices of the front and the back camera, where they exist.
constexpr const char* kCameraDevices[] = {"/dev/video0", "/dev/video1"};

/// A picture drawn for each frame: a colour field of its own for each camera position, a disc that
/// travels across it and the time, so that a viewer sees at once which camera sends and that it moves.
/// Only the disc's band and the time's band change from frame to frame, so only they are drawn anew and
/// converted to the camera's format; the rest of the picture was converted once.
class SyntheticPicture : public PictureSource {
public:
    SyntheticPicture(CameraPosition camera, QSize size)
        : camera_(camera),
          background_(drawBackground(camera, size)),
          picture_(background_.copy()),
          radius_(size.width() / 8),
          discCentreY_(size.height() * kDiscHeight),
          timeArea_(0, 0, size.width(), size.height() * 9 / 10),
          frame_(makeFrame()) {
        timeFont_.setPixelSize(size.height() / 24);
        const int timeHeight = QFontMetrics(timeFont_).height();
        bands_ = {Band(int(discCentreY_) - radius_, 2 * radius_ + 1, size.height()),
                  Band(timeArea_.bottom() - timeHeight, timeHeight + 1, size.height())};
        frame_->format = AV_PIX_FMT_YUV420P;
        frame_->width = size.width();
        frame_->height = size.height();
        if (av_frame_get_buffer(frame_.get(), 0) < 0)
            return;
        Band whole(0, size.height(), size.height());
        convert(whole);
        sws_freeContext(whole.converter);
    }
    ~SyntheticPicture() override {
        for (Band& band : bands_)
            sws_freeContext(band.converter);
    }

    const AVFrame* next() override {
        if (!frame_->data[0])
            return nullptr;
        for (const Band& band : bands_)
            restore(band);
        draw();
        for (Band& band : bands_)
            convert(band);
        return frame_.get();
    }
    bool isCamera() const override { return false; }

private:
    /// Rows of the picture, from an even row to an even count, with a margin of the unchanging background
    /// around what is drawn there, so that its colours, which the format keeps for two rows at a time,
    /// come out as in a conversion of the whole picture.
    struct Band {
        Band(int drawnTop, int drawnHeight, int pictureHeight) {
            top = std::max(0, (drawnTop - kBandMargin) & ~1);
            const int bottom = std::min(pictureHeight, drawnTop + drawnHeight + kBandMargin);
            height = (bottom - top + 1) & ~1;
        }
        int top;
        int height;
        SwsContext* converter = nullptr;
    };

    static constexpr double kDiscHeight = 0.55;
    static constexpr int kBandMargin = 4;
    static constexpr int kPeriodFrames = 96;

    static QImage drawBackground(CameraPosition camera, QSize size) {
        QImage background(size, QImage::Format_RGB32);
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        const bool front = camera == CameraPosition::Front;
        gradient.setColorAt(0, front ? QColor(255, 138, 101) : QColor(38, 166, 154));
        gradient.setColorAt(1, front ? QColor(171, 71, 188) : QColor(26, 35, 126));
        painter.fillRect(background.rect(), gradient);
        painter.setPen(QColor(255, 255, 255, 220));
        QFont font = painter.font();
        font.setPixelSize(size.height() / 14);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(background.rect().adjusted(0, size.height() / 6, 0, 0),
                         Qt::AlignHCenter | Qt::AlignTop,
                         front ? QStringLiteral("前置摄像头") : QStringLiteral("后置摄像头"));
        return background;
    }

    void draw() {
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        const double phase = std::fmod(double(count_++) / kPeriodFrames, 1.0);
        const double x = radius_ + phase * (picture_.width() - 2 * radius_);
        painter.setBrush(camera_ == CameraPosition::Front ? QColor(255, 241, 118) : QColor(255, 255, 255));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(x, discCentreY_), radius_, radius_);
        painter.setFont(timeFont_);
        painter.setPen(Qt::white);
        painter.drawText(timeArea_, Qt::AlignHCenter | Qt::AlignBottom,
                         QString("%1").arg(count_, 6, 10, QChar('0')));
    }

    void restore(const Band& band) {
        const qsizetype stride = picture_.bytesPerLine();
        std::memcpy(picture_.scanLine(band.top), background_.constScanLine(band.top), stride * band.height);
    }

    void convert(Band& band) {
        const int width = picture_.width();
        band.converter =
            sws_getCachedContext(band.converter, width, band.height, AV_PIX_FMT_BGRA, width, band.height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!band.converter)
            return;
        const uint8_t* source[] = {picture_.constScanLine(band.top)};
        const int sourceStride[] = {int(picture_.bytesPerLine())};
        uint8_t* target[] = {frame_->data[0] + ptrdiff_t(band.top) * frame_->linesize[0],
                             frame_->data[1] + ptrdiff_t(band.top / 2) * frame_->linesize[1],
                             frame_->data[2] + ptrdiff_t(band.top / 2) * frame_->linesize[2]};
        sws_scale(band.converter, source, sourceStride, 0, band.height, target, frame_->linesize);
    }

    CameraPosition camera_;
    QImage background_;
    QImage picture_;
    int radius_;
    double discCentreY_;
    QRect timeArea_;
    QFont timeFont_;
    std::vector<Band> bands_;
    Frame frame_;
    int count_ = 0;
};

/// Registers the capture devices' formats, such as v4l2, from their library, which is loaded here and not
/// with the engine: it brings some sixty libraries of its own (filters, speech, 1394 and CD devices),
/// 14 MB in every viewer's process that never broadcasts. False when it cannot be loaded.
bool registerCaptureDevices() {
    static const bool registered = [] {
        QLibrary library("avdevice", LIBAVDEVICE_VERSION_MAJOR);
        // The library stays loaded once `library` goes, for the rest of the program.
        const auto registerAll = reinterpret_cast<void (*)()>(library.resolve("avdevice_register_all"));
        if (!registerAll) {
            qWarning("Cannot load the capture devices: %s", qPrintable(library.errorString()));
            return false;
        }
        registerAll();
        return true;
    }();
    return registered;
}

/// A camera through the capture devices' library, decoded to whatever pixel format it delivers.
class CameraPicture : public PictureSource {
public:
    static std::unique_ptr<CameraPicture> open(const char* device, const PublishSettings& settings) {
        if (!registerCaptureDevices())
            return nullptr;
        auto camera = std::unique_ptr<CameraPicture>(new CameraPicture);
        AVDictionary* options = nullptr;
        const QByteArray size =
            QString("%1x%2").arg(settings.captureSize.width()).arg(settings.captureSize.height()).toLatin1();
        av_dict_set(&options, "video_size", size.constData(), 0);
        av_dict_set_int(&options, "framerate", settings.frameRate, 0);
        AVFormatContext* context = nullptr;
        const int opened = avformat_open_input(&context, device, av_find_input_format("v4l2"), &options);
        av_dict_free(&options);
        if (opened < 0) {
            // The camera cannot deliver that size: take the one it offers.
            if (avformat_open_input(&context, device, av_find_input_format("v4l2"), nullptr) < 0)
                return nullptr;
        }
        camera->input_.reset(context);
        if (avformat_find_stream_info(context, nullptr) < 0 || context->nb_streams < 1)
            return nullptr;
        const AVCodecParameters* parameters = context->streams[0]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        camera->decoder_.reset(avcodec_alloc_context3(codec));
        if (!codec || avcodec_parameters_to_context(camera->decoder_.get(), parameters) < 0 ||
            avcodec_open2(camera->decoder_.get(), codec, nullptr) < 0)
            return nullptr;
        return camera;
    }

    const AVFrame* next() override {
        Packet packet = makePacket();
        while (av_read_frame(input_.get(), packet.get()) >= 0) {
            const int sent = avcodec_send_packet(decoder_.get(), packet.get());
            av_packet_unref(packet.get());
            if (sent < 0)
                return nullptr;
            av_frame_unref(frame_.get());
            if (avcodec_receive_frame(decoder_.get(), frame_.get()) == 0)
                return frame_.get();
        }
        return nullptr;
    }
    bool isCamera() const override { return true; }

private:
    CameraPicture() : frame_(makeFrame()) {}

    FormatContext input_;
    CodecContext decoder_;
    Frame frame_;
};

/// A steady tone, as much of it as the wall clock says has passed.
class Tone : public SoundSource {
public:
    explicit Tone(int sampleRate) : sampleRate_(sampleRate), start_(Steady::now()) {}

    bool read(AVFrame* frame) override {
        if (untilReady(frame->nb_samples).count() > 0)
            return false;
        for (int sample = 0; sample < frame->nb_samples; ++sample) {
            const double time = double(produced_ + sample) / sampleRate_;
            const float value = kToneLevel * float(std::sin(2 * std::numbers::pi * kToneFrequency * time));
            for (int channel = 0; channel < frame->ch_layout.nb_channels; ++channel)
                reinterpret_cast<float*>(frame->extended_data[channel])[sample] = value;
        }
        produced_ += frame->nb_samples;
        return true;
    }
    std::chrono::microseconds untilReady(int samples) const override {
        const auto due = start_ + std::chrono::duration<double>(double(produced_ + samples) / sampleRate_);
        return std::max(std::chrono::microseconds(0),
                        std::chrono::ceil<std::chrono::microseconds>(due - Steady::now()));
    }
    bool isMicrophone() const override { return false; }

private:
    int sampleRate_;
    Steady::time_point start_;
    qint64 produced_ = 0;
};

/// The default capture device through SDL, taken from its queue.
class Microphone : public SoundSource {
public:
    static std::unique_ptr<Microphone> open(const PublishSettings& settings) {
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        SDL_AudioSpec wanted{};
        wanted.freq = settings.audioSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = Uint8(settings.audioChannels);
        wanted.samples = 1024;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
        if (device == 0)
            return nullptr;
        SDL_PauseAudioDevice(device, 0);
        return std::unique_ptr<Microphone>(new Microphone(device, settings));
    }
    ~Microphone() override { SDL_CloseAudioDevice(device_); }

    bool read(AVFrame* frame) override {
        const auto bytes = Uint32(frame->nb_samples * channels_ * sizeof(float));
        if (SDL_GetQueuedAudioSize(device_) < bytes)
            return false;
        interleaved_.resize(size_t(frame->nb_samples * channels_));
        SDL_DequeueAudio(device_, interleaved_.data(), bytes);
        for (int sample = 0; sample < frame->nb_samples; ++sample) {
            for (int channel = 0; channel < channels_; ++channel)
                reinterpret_cast<float*>(frame->extended_data[channel])[sample] =
                    interleaved_[size_t(sample * channels_ + channel)];
        }
        return true;
    }
    std::chrono::microseconds untilReady(int samples) const override {
        const qint64 queued = SDL_GetQueuedAudioSize(device_) / (channels_ * sizeof(float));
        return std::chrono::microseconds(std::max<qint64>(0, samples - queued) * 1'000'000 / sampleRate_);
    }
    bool isMicrophone() const override { return true; }

private:
    Microphone(SDL_AudioDeviceID device, const PublishSettings& settings)
        : device_(device), channels_(settings.audioChannels), sampleRate_(settings.audioSampleRate) {}

    SDL_AudioDeviceID device_;
    int channels_;
    int sampleRate_;
    std::vector<float> interleaved_;
};

}  // namespace

std::unique_ptr<PictureSource> openPictureSource(CameraPosition camera, const PublishSettings& settings) {
    const char* device = kCameraDevices[camera == CameraPosition::Front ? 0 : 1];
    if (!settings.syntheticSources && QFile::exists(device)) {
        if (auto opened = CameraPicture::open(device, settings))
            return opened;
    }
    // A camera held upright delivers the capture size turned.
    const QSize size = settings.landscape ? settings.captureSize : settings.captureSize.transposed();
    return std::make_unique<SyntheticPicture>(camera, size);
}

std::unique_ptr<SoundSource> openSoundSource(const PublishSettings& settings) {
    if (!settings.syntheticSources) {
        if (auto microphone = Microphone::open(settings))
            return microphone;
    }
    return std::make_unique<Tone>(settings.audioSampleRate);
}

}  // namespace rovane::media
