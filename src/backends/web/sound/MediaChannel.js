/** Plays a media element: through the graph if its samples may be read, and otherwise straight to the speakers. */
class MediaChannel {
    constructor(graph, start, loops) {
        this.graph = graph;
        this.state = 'playing';
        this.from = start / 1000;
        this.loopsLeft = loops;
        this.gains = [0, 0];
        graph.channels.add(this);
    }

    attach(element, readable, muted = false) {
        this.detach();
        this.element = element;
        this.muted = muted;
        if (readable && !this.graph.deviceless) {
            element.node ??= this.graph.context.createMediaElementSource(element);
            this.fader = new SoundFader(this.graph.context, this.graph.master.input);
            element.node.connect(this.fader.input);
        }
        element.onended = () => (--this.loopsLeft > 0 ? this.rewind() : this.finish('ended'));
        element.onplaying = () => this.setRefused(false);
        // The system has paused it, for a call or at a media key.
        element.onpause = () => element.paused && !element.ended && !element.error && this.setRefused(true);
        this.rewind();
    }

    detach() {
        if (!this.element) return;
        this.element.onended = this.element.onplaying = this.element.onpause = null;
        this.element.pause();
        if (this.fader) {
            this.element.node.disconnect();
            this.fader.disconnect();
        }
        this.element = this.fader = null;
    }

    rewind() {
        // Going on after a pause needs no seek, which not every server allows.
        const NEAR = 0.05;
        if (Math.abs(this.element.currentTime - this.from) > NEAR) this.element.currentTime = this.from;
        this.startedAt = this.element.currentTime;
        this.start();
    }

    start() {
        this.applyVolume();
        this.element.play().catch((error) => error.name === 'NotAllowedError' && this.setRefused(true));
    }

    setRefused(refused) {
        if (refused && this.state === 'playing') this.graph.refused.add(this);
        else this.graph.refused.delete(this);
        this.graph.report();
    }

    /** The playhead has a reason to stand still. */
    get waiting() {
        const element = this.element;
        return element.paused || element.seeking || element.readyState < element.HAVE_FUTURE_DATA ||
            element.currentTime === this.startedAt;
    }

    position() {
        return this.element ? this.element.currentTime * 1000 : this.lastPosition;
    }

    setGains(left, right) {
        this.gains = [left, right];
        this.applyVolume();
    }

    applyVolume() {
        this.fader?.setGains(...this.gains);
        if (!this.element) return;
        this.element.volume = this.fader ? 1 : Math.max(...this.gains) * Math.max(...this.graph.master.gains);
        this.element.muted = !this.fader && (this.muted || this.graph.outputLost);
    }

    /** It is heard, but the graph knows nothing of it. */
    get unreadable() {
        return Boolean(this.element) && !this.fader;
    }

    /** Where the samples cannot be read, a pulse of noise stands in for them, so that the picture still moves. */
    read(frames) {
        if (this.fader) return this.fader.read(frames);
        const BEAT = 500, FLOOR = 0.25, SWING = 0.55;
        const level = this.unreadable && !this.waiting ? FLOOR + SWING * (1 - (this.position() % BEAT) / BEAT) ** 3 : 0;
        for (let sample = 0; sample < frames.length; ++sample) frames[sample] = level * (2 * Math.random() - 1);
        return frames.length / 2;
    }

    finish(state) {
        if (!this.graph.channels.delete(this)) return;
        this.state = state;
        this.lastPosition = this.position();
        this.detach();
        this.setRefused(false);
    }
}
