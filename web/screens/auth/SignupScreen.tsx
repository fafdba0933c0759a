// Being built.
export default function SignupScreen() {
  return null;
}
