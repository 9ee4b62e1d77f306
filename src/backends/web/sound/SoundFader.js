/** The rate of the frames that the program reads, whatever the device's own. */
const SOUND_RATE = 44100;

/** Fills `frames` (left and right in turn) from two sides at another rate, starting at their sample `first`. */
function copySoundFrames(frames, sides, rate, first) {
    const step = rate / SOUND_RATE;
    const count = Math.max(0, Math.min(frames.length / 2, Math.floor((sides[0].length - 1 - first) / step)));
    for (let frame = 0; frame < count; ++frame) {
        const place = first + frame * step;
        const index = Math.floor(place);
        for (let side = 0; side < 2; ++side) {
            const samples = sides[side];
            frames[2 * frame + side] = samples[index] + (samples[index + 1] - samples[index]) * (place - index);
        }
    }
    return count;
}

/** A point in the graph where each side has a gain of its own, and where the sound can be read back. */
class SoundFader {
    constructor(context, destination) {
        const REMEMBERED_SECONDS = 0.03;
        const remembered = 2 ** Math.ceil(Math.log2(context.sampleRate * REMEMBERED_SECONDS));

        this.context = context;
        // Two channels, explicitly, so that a mono sound reaches both sides.
        this.input = new GainNode(context, { channelCount: 2, channelCountMode: 'explicit' });
        this.output = new ChannelMergerNode(context, { numberOfInputs: 2 });
        const splitter = this.input.connect(new ChannelSplitterNode(context, { numberOfOutputs: 2 }));
        this.sides = [0, 1].map((side) => {
            const gain = new GainNode(context);
            const tap = new AnalyserNode(context, { fftSize: remembered });
            splitter.connect(tap, side).connect(gain).connect(this.output, 0, side);
            return { gain, tap, samples: new Float32Array(remembered) };
        });
        this.gains = null;
        this.output.connect(destination);
    }

    /** The first gains hold at once. Later ones are glided to, or a fade would be heard as steps. */
    setGains(left, right) {
        const GLIDE_SECONDS = 0.01;
        [left, right].forEach((value, side) => {
            const gain = this.sides[side].gain.gain;
            if (this.gains) gain.setTargetAtTime(value, this.context.currentTime, GLIDE_SECONDS);
            else gain.value = value;
        });
        this.gains = [left, right];
    }

    /** Fills `frames` with what came in last, before the gains. */
    read(frames) {
        const rate = this.context.sampleRate;
        const sides = this.sides.map(({ tap, samples }) => (tap.getFloatTimeDomainData(samples), samples));
        const needed = Math.ceil(((frames.length / 2) * rate) / SOUND_RATE) + 2;
        return copySoundFrames(frames, sides, rate, Math.max(0, sides[0].length - needed));
    }

    disconnect() {
        this.output.disconnect();
    }
}
