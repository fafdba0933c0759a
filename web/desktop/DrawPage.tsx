// Being built.
export default function DrawPage() {
  return null;
}
