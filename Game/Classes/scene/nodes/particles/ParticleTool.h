// The node system's own small particle emitter: a sprite batch whose sprites are the particles of one description,
// released in bursts, flying, fading, animating and bouncing until every one of them is dead. Its owner sets the
// description and the end callback, then plays it with a count; it may be played again.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

#include <functional>
#include <vector>

struct ParticleInfo;

class ParticleTool : public engine::SpriteBatchNode
{
public:
    using PlayStopEvent = std::function<void(ParticleTool*)>;

    ~ParticleTool() override;

    // Not owned; it must outlive the play.
    void SetDescription(ParticleInfo* description) { m_description = description; }
    virtual void Play(int count);
    virtual void SetPlayStopEvent(PlayStopEvent event) { m_playStop = std::move(event); }
    bool IsPlaying() const { return m_playing; }
    // How many have been let go so far.
    int GetShownCount() const { return m_shownCount; }

    void onEnter() override;
    void onExit() override;

    void OnFrame(float seconds);

private:
    struct Particle
    {
        static constexpr float kDead = -1;

        engine::Ref<engine::Sprite> sprite;
        int frame = 0;
        float velocityX = 0;
        float velocityY = 0;
        float gravity = 0;
        float rotationSpeed = 0; // degrees a second
        float life = 0;          // seconds
        float alphaSpeed = 0;    // a second
        float hideTime = 0;      // seconds of bouncing after its life
        float bounceTimer = 0;
        float bounceDuration = 0;
        float bounceHeight = 0;
        float hop = 0; // the height of the hop now shown
        float scaleSpeed = 0;
        float frameCountdown = 0;
        float frameInterval = 0;
        float alpha = 0;
        std::int16_t targetAlpha = 0;
    };

    void _makeParticle(int index);
    void _showFrame(Particle& particle, int frame);
    // Whether it still lives.
    bool _advance(Particle& particle, float seconds);
    void _schedule();

    ParticleInfo* m_description = nullptr;
    std::vector<Particle> m_particles;
    int m_count = 0;
    int m_frameCount = 0;
    float m_elapsed = 0;
    float m_burstTimer = 0;
    int m_shownCount = 0;
    bool m_playing = false;
    bool m_resumeOnEnter = false;
    PlayStopEvent m_playStop;
};
